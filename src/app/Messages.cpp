#include "app/Messages.h"

#include "common/PathText.h"
#include "stress/StressDatabase.h"

std::string ShownPath(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path shown = path.empty() ? path : std::filesystem::absolute(path, error);
  if (error) {
    shown = path;
  }
  return Utf8FromPath(shown.make_preferred());
}

std::string ReadFailedMessage(const std::filesystem::path& path) {
  return "Не удалось прочитать файл \"" + ShownPath(path) + "\".";
}

std::string WriteFailedMessage(const std::filesystem::path& path) {
  return "Не удалось записать файл \"" + ShownPath(path) + "\".";
}

std::string DictionaryProblemMessage(const CStressDatabase& dictionary) {
  const std::string path = ShownPath(PathFromUtf8(dictionary.GetPath()));
  switch (dictionary.GetFileProblem()) {
    case CStressDatabase::EFileProblem::NotRegular:
      return "\"" + path +
             "\" — не обычный файл. Словарь ударений не прочитан, и в этот файл ничего не будет записано.";
    case CStressDatabase::EFileProblem::Unreadable:
      return "Не удалось прочитать словарь ударений \"" + path + "\" (" + dictionary.GetFileError().message() +
             "). В этот файл ничего не будет записано.";
    case CStressDatabase::EFileProblem::Busy:
      return "Словарь ударений \"" + path +
             "\" занят другой программой. Новые слова остаются в памяти и будут записаны при следующей "
             "расстановке ударений.";
    case CStressDatabase::EFileProblem::WriteFailed:
    case CStressDatabase::EFileProblem::None:
      break;
  }
  return WriteFailedMessage(PathFromUtf8(dictionary.GetPath()));
}

std::string ReportNotOpenedMessage(const std::filesystem::path& report) {
  return "Отчёт записан в файл\n" + ShownPath(report) +
         "\n\nОткрыть его не удалось: не нашлось программы для просмотра HTML, или она отказалась его открыть.";
}

std::string FolderFailedMessage(const std::string& shown) { return "Не удалось открыть папку \"" + shown + "\"."; }
