/*
 * Turns system errors, paths and the state of the stress dictionary into Russian sentences in
 * UTF-8. ErrorText and ShownPath supply the parts that the longer messages are built from. A
 * dictionary problem has two wordings, a full message and a single line, both chosen by
 * GetFileProblem and both ending in the plain write failure when no more special case applies. The
 * code only looks at the file system, to complete a path or follow a link, and writes nothing.
 */
#include "app/Messages.h"

#include <chrono>
#include <utility>

#include "common/PathText.h"
#include "common/TextFile.h"
#include "stress/StressDatabase.h"

namespace {

// A wait as the message gives it: whole seconds from one second on.
std::string WaitText(std::chrono::milliseconds wait) {
  const auto ms = wait.count();
  // Adding 500 rounds to the nearest second: 1499 ms reads as 1 с and 1500 ms as 2 с, while 999 ms
  // stays in milliseconds.
  return ms >= 1000 ? std::to_string((ms + 500) / 1000) + " с" : std::to_string(ms) + " мс";
}

}  // namespace

std::string ErrorText(const std::error_code& error) {
  static const std::pair<std::errc, const char*> kKnown[] = {
      {std::errc::no_such_file_or_directory, "нет такого файла или папки"},
      {std::errc::permission_denied, "нет доступа"},
      {std::errc::operation_not_permitted, "нет доступа"},
      {std::errc::is_a_directory, "это папка"},
      {std::errc::not_a_directory, "часть пути — не папка"},
      {std::errc::no_space_on_device, "на диске нет места"},
      {std::errc::read_only_file_system, "файловая система только для чтения"},
      {std::errc::broken_pipe, "читающая программа закрыла канал"},
      {std::errc::bad_file_descriptor, "поток закрыт"},
      {std::errc::file_too_large, "файл слишком велик"},
      {std::errc::too_many_symbolic_link_levels, "слишком много символических ссылок"},
      {std::errc::filename_too_long, "слишком длинное имя"},
      {std::errc::not_enough_memory, "не хватает памяти"},
      {std::errc::device_or_resource_busy, "файл занят"},
      {std::errc::io_error, "ошибка ввода-вывода"},
      {std::errc::invalid_argument, "недопустимый аргумент"},
  };
  // Comparing an error_code with a std::errc goes through the code's category, so a system's own
  // error number matches when that category maps it to the portable condition. The first match
  // wins; an error outside the table falls through to the system's own text.
  for (const auto& [code, text] : kKnown) {
    if (error == code) {
      return text;
    }
  }
  return error.message();
}

std::string ShownPath(const std::filesystem::path& path) {
  std::error_code error;
  // An empty path stays empty instead of being completed from the current folder. The overload
  // with an error code reports failure without the filesystem exception, and the path is then
  // shown as it was given. The file need not exist, and links are not resolved.
  std::filesystem::path shown = path.empty() ? path : std::filesystem::absolute(path, error);
  if (error) {
    shown = path;
  }
  // make_preferred changes shown in place: on Windows slashes become backslashes, on POSIX systems
  // nothing changes.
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
      return "Не удалось прочитать словарь ударений \"" + path + "\" (" + ErrorText(dictionary.GetFileError()) +
             "). В этот файл ничего не будет записано.";
    case CStressDatabase::EFileProblem::Busy:
      return "Словарь ударений \"" + path +
             "\" занят другой программой. Новые слова остаются в памяти и будут записаны при следующей "
             "расстановке ударений.";
    // Both leave the switch for the general write message below, so None gives that text too: call
    // this only after a failure. With no default, a compiler that checks enum switches can point
    // out a new problem left without words.
    case CStressDatabase::EFileProblem::WriteFailed:
    case CStressDatabase::EFileProblem::None:
      break;
  }
  return WriteFailedMessage(PathFromUtf8(dictionary.GetPath()));
}

std::string_view DoubtTip(bool guessed, EStressDoubt doubt) {
  // Tested first because a word without a mark has no guess to explain; doubt is ignored for it.
  if (!guessed) {
    return "Ударение неизвестно. Щёлкните по ударной гласной.";
  }
  switch (doubt) {
    case EStressDoubt::kHomograph:
      return "Ударение зависит от формы слова, а размер его не решает. Щёлкните по ударной гласной, если оно стоит "
             "не там.";
    case EStressDoubt::kAgainstMetre:
      return "Ударение словаря падает на слабое место размера: ошибка словаря или сдвиг ударения у поэта. Щёлкните "
             "по ударной гласной, если оно стоит не там.";
    case EStressDoubt::kUnknown:
      return "Слова нет в словаре: ударение угадано. Щёлкните по ударной гласной, если оно стоит не там.";
    // A guessed word can come here without a reason, since GuessedWordSpans may be called without
    // doubts; it gets the general text below.
    case EStressDoubt::kNone:
      break;
  }
  return "Ударение угадано. Щёлкните по ударной гласной, если оно стоит не там.";
}

std::string KeptPoemFailedMessage(const std::string& shown) {
  return "Не удалось сохранить стихотворение в файл \"" + shown +
         "\". Оно останется в окне, но после закрытия программы может пропасть.";
}

std::string ReportNotOpenedMessage(const std::filesystem::path& report) {
  return "Отчёт записан в файл\n" + ShownPath(report) +
         "\n\nОткрыть его не удалось: не нашлось программы для просмотра HTML, или она отказалась его открыть.";
}

std::string FolderFailedMessage(const std::string& shown) { return "Не удалось открыть папку \"" + shown + "\"."; }

std::string WriteFailureReason(const std::string& name, const std::error_code& error) {
  const std::filesystem::path path = PathFromUtf8(name);
  std::error_code ignored;
  // Only a missing file that is itself a link deserves the longer explanation. is_symlink looks at
  // the link and not at its target, so it also recognises a link that leads nowhere. For other
  // errors the first test ends the check without touching the disk.
  if (error != std::errc::no_such_file_or_directory || !std::filesystem::is_symlink(path, ignored)) {
    return ErrorText(error);
  }
  const std::filesystem::path target = FollowLinks(path, ignored);
  // A bare file name has an empty parent path, which means the current folder, so "." is tested in
  // its place. When the target's folder exists, or the link could not be followed, the folder is
  // not the known cause and the plain error text is given.
  if (ignored || std::filesystem::exists(target.parent_path().empty() ? "." : target.parent_path(), ignored)) {
    return ErrorText(error);
  }
  return "это ссылка на " + Utf8FromPath(target) + " в папке, которой нет";
}

std::string DictionaryProblemLine(const CStressDatabase& dictionary) {
  const std::string& path = dictionary.m_path;
  const std::error_code& error = dictionary.GetFileError();
  switch (dictionary.GetFileProblem()) {
    case CStressDatabase::EFileProblem::NotRegular:
      return "словарь " + path + " — не обычный файл; он не читается и не записывается";
    case CStressDatabase::EFileProblem::Unreadable:
      // The size limit gets its own wording because the number can be named: the shift by 20 bits
      // turns bytes into megabytes, 1048576 becoming 1.
      if (error == std::errc::file_too_large) {
        return "словарь " + path + " больше " + std::to_string(CStressDatabase::kMaxFileBytes >> 20) +
               " МБ; он не читается и не записывается";
      }
      return "не удалось прочитать словарь " + path + ": " + ErrorText(error) + "; он не будет перезаписан";
    case CStressDatabase::EFileProblem::Busy:
      return "не удалось записать словарь " + path + ": другая программа держала его блокировку " +
             Utf8FromPath(dictionary.GetLockPath()) + " " + WaitText(dictionary.GetLockWait()) + "; ничего не записано";
    case CStressDatabase::EFileProblem::WriteFailed:
    case CStressDatabase::EFileProblem::None:
      break;
  }
  // The reason is added only when an error code is set, so the line never ends in a colon with a
  // success text after it. Going through WriteFailureReason lets a link into a missing folder be
  // named here.
  return "не удалось записать словарь " + path + (error ? ": " + WriteFailureReason(path, error) : std::string());
}
