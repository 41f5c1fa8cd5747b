#pragma once

#include "common/DocumentOpener.h"

// Opens a document with the desktop's default application for its type.
class CDesktopOpener : public CDocumentOpener {
 public:
  void OpenDocument(const std::string& path) override;
};
