// The clipboard's text over Qt's clipboard.

#include "platform/vcl/Clipbrd.h"

#include "platform/vcl/QtBridge.h"

#include <QClipboard>
#include <QGuiApplication>

std::string TClipboard::AsText() const { return vcl::detail::S(QGuiApplication::clipboard()->text()); }

void TClipboard::SetAsText(const std::string& text) { QGuiApplication::clipboard()->setText(vcl::detail::Q(text)); }

void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
