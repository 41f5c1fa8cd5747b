#pragma once

#include <string>

// Opens a written document (the report) in the user's viewer.
class CDocumentOpener {
 public:
  virtual ~CDocumentOpener() = default;
  virtual void OpenDocument(const std::string& path) = 0;
};
