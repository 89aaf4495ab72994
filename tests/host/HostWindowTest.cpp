// The host's main window as a person meets it: its menu and its status bar.

#include "erp/host/HostWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <set>

namespace {

TEST(HostWindow, MenuItemsHaveMnemonicsSairQuitsAndTheStatusTextStays) {
    TulvaPlugin plugin(TULVA_PLUGIN_PATH);
    {
        HostWindow window(plugin, nullptr, "Usuário TULVA em TULVA_DEMO, empresa 1");
        window.show();
        QMenu* cadastros = window.menuBar()->actions().at(0)->menu();
        ASSERT_NE(cadastros, nullptr);
        std::set<QChar> letters;
        QAction* sair = nullptr;
        for (QAction* item : cadastros->actions()) {
            if (item->isSeparator()) continue;
            const QString text = item->text();
            const qsizetype ampersand = text.indexOf('&');
            ASSERT_TRUE(ampersand >= 0 && ampersand + 1 < text.size()) << text.toStdString();
            EXPECT_TRUE(letters.insert(text[ampersand + 1].toLower()).second)
                << "shared mnemonic in " << text.toStdString();
            if (text == "&Sair") sair = item;
        }
        EXPECT_EQ(letters.size(), 3u);
        ASSERT_NE(sair, nullptr);
        EXPECT_EQ(sair->shortcut(), QKeySequence("Ctrl+Q"));

        // A menu item passing under the pointer sends its (empty) status tip.
        QStatusTipEvent tip("");
        QApplication::sendEvent(&window, &tip);
        auto* status = window.statusBar()->findChild<QLabel*>("status");
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->isVisible());
        EXPECT_EQ(status->text(), "Biblioteca carregada");
    }
    plugin.Unload();
}

}  // namespace
