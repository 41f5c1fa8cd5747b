#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "common/StressDoubt.h"

class CStressDatabase;

// What the windows and the page say to the user, in UTF-8, written once.

inline constexpr std::string_view kErrorCaption = "Ошибка";
inline constexpr std::string_view kCheckCaption = "Проверка ритма";
inline constexpr std::string_view kPlaceFirstQuestion =
    "В некоторых строках не стоит ни одного ударения. Расставить ударения перед проверкой?";
inline constexpr std::string_view kYes = "Да";
inline constexpr std::string_view kNo = "Нет";
inline constexpr std::string_view kOpenFolder = "Открыть папку";
// Where a dialog has no button of its own for it.
inline constexpr std::string_view kOpenFolderQuestion = "Открыть папку?";

// The file dialogs: their titles and the names of their types of file.
inline constexpr std::string_view kOpenTitle = "Открыть";
inline constexpr std::string_view kSaveAsTitle = "Сохранить как";
inline constexpr std::string_view kPoemFiles = "Тексты (*.txt)";
inline constexpr std::string_view kAcuteFiles = "Текст с ударениями как в словарях (*.txt)";  // marks as accents
inline constexpr std::string_view kAllFiles = "Все файлы";

// The keys line of the question which letter is stressed: nothing offered, or a letter offered.
inline constexpr std::string_view kAskKeys = "Enter — пропустить слово,  Esc — больше не спрашивать";
inline constexpr std::string_view kAskKeysOffered = "Enter — принять,  Esc — больше не спрашивать";

// The description dialog's text.
inline constexpr std::string_view kReadmeText = "Описания пока нет :(";
// A window command that ran out of memory; the poem and the files stay as they were.
inline constexpr std::string_view kOutOfMemory = "Не хватает памяти: команда не выполнена.";

// The tip of a word a placement left to the user: guessed, with why it is in
// doubt, or without any mark (not guessed).
std::string_view DoubtTip(bool guessed, EStressDoubt doubt);

// The poem kept between runs could not be written (shown: the file's name).
std::string KeptPoemFailedMessage(const std::string& shown);

// The file as the user reads its name: absolute, with the system's separators.
std::string ShownPath(const std::filesystem::path& path);

// "Не удалось прочитать файл …" and "Не удалось записать файл …".
std::string ReadFailedMessage(const std::filesystem::path& path);
std::string WriteFailedMessage(const std::filesystem::path& path);

// Why the stress dictionary could not be read or written, as its GetFileProblem says.
std::string DictionaryProblemMessage(const CStressDatabase& dictionary);
// The same as one line of the tool: the path as given, the lock and the wait.
std::string DictionaryProblemLine(const CStressDatabase& dictionary);

// Why a write to the file name (UTF-8) failed: ErrorText, and for a link that
// points into a folder that does not exist, where it points.
std::string WriteFailureReason(const std::string& name, const std::error_code& error);

// What an error of the system means, in Russian where we know it ("нет такого
// файла или папки"), else as the system says it.
std::string ErrorText(const std::error_code& error);

// The user's folder could not be made (shown: its name as the user reads it).
std::string FolderFailedMessage(const std::string& shown);

// The report was written but no viewer took it.
std::string ReportNotOpenedMessage(const std::filesystem::path& report);
