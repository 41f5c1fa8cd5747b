#pragma once

#include <QPointer>
#include <functional>

#include "common/DocumentOpener.h"

// Opens a document with the desktop's default application for its type. On
// desktops with xdg-open a refusal that comes soon after the start (no
// browser, a broken association) is reported later through onLateFailure.
class CDesktopOpener : public CDocumentOpener {
 public:
  using CFailure = std::function<void(const std::string& path)>;

  // context owns the helper processes and ends the late reports when it goes.
  explicit CDesktopOpener(QObject* context = nullptr, CFailure onLateFailure = {})
      : m_context(context), m_onLateFailure(std::move(onLateFailure)) {}

  bool OpenDocument(const std::string& path) override;

  // An exit with an error later than this is the viewer's own affair.
  static constexpr int kRefusalMs = 15000;

 private:
  QPointer<QObject> m_context;
  CFailure m_onLateFailure;
};
