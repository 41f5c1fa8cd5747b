#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The largest poem file the editor opens, as the tool reads at most.
constexpr std::size_t kMaxPoemFileBytes = std::size_t{64} << 20;

// Reads a poem file for the editor as ritmovid-cli reads it: UTF-8 when the
// bytes are valid UTF-8 (a byte-order mark skipped), cp1251 otherwise; and,
// unlike the tool, UTF-16 after its byte-order mark (Notepad's "Unicode").
// Every line break becomes "\n". False when the file cannot be read, is no
// regular file (a pipe is never waited on), is larger than kMaxPoemFileBytes,
// or holds a NUL byte without a UTF-16 mark.
bool ReadPoemFile(const std::filesystem::path& path, std::string& utf8);

// The text with CR LF and a lone CR made "\n".
std::string WithLineFeeds(std::string_view text);

// Writes the editor's text (UTF-8) whole or not at all.
bool WritePoemFile(const std::filesystem::path& path, std::string_view utf8);

// Why a file could not be read, as the tool and the bindings say it; shown is
// its name as the user gave it.
std::string ReadFailure(const std::string& shown, const std::error_code& error);
// Why bytes are not text (a NUL byte); empty when they are.
std::string NotTextProblem(const std::string& shown, std::string_view bytes);

// Reads a poem file of at most kMaxPoemFileBytes that is text; false with message
// saying why it cannot be taken.
bool ReadPoemBytes(const std::filesystem::path& path, const std::string& shown, std::string& bytes,
                   std::string& message);
