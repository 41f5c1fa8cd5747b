#pragma once

#include <string>

// Opens a written document (the report, or its folder) in the user's viewer.
class CDocumentOpener {
 public:
  virtual ~CDocumentOpener() = default;
  // False when the viewer could not be started.
  virtual bool OpenDocument(const std::string& path) = 0;
};
