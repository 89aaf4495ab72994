#include "erp/host/HostScript.h"

#include <QApplication>
#include <QTimer>

#include <iostream>

std::vector<std::string> ScriptSteps(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf("--script");
    if (at < 0 || at + 1 >= arguments.size()) return {};
    std::vector<std::string> steps;
    for (const QString& step : arguments[at + 1].split(',', Qt::SkipEmptyParts))
        steps.push_back(step.trimmed().toStdString());
    return steps;
}

HostScript::HostScript(HostWindow& window, std::vector<std::string> steps)
    : window_(window), steps_(std::move(steps)) {}

void HostScript::Start() {
    QTimer::singleShot(0, &window_, [this] { RunNext(); });
}

void HostScript::RunNext() {
    if (next_ == steps_.size()) {
        if (!ended_) Run("exit");
        return;
    }
    const std::string step = steps_[next_++];
    const bool ok = Run(step);
    succeeded_ = succeeded_ && ok;
    std::cout << step << (ok ? ": ok" : ": failed") << std::endl;
    if (!ended_) QTimer::singleShot(0, &window_, [this] { RunNext(); });
}

bool HostScript::Run(const std::string& step) {
    const std::string screenshot = "screenshot=";
    if (step == "dbsync") return window_.SyncLibrary();
    if (step == "grupo-modal") return window_.OpenGruposIcms(true);
    if (step == "grupo-modeless") return window_.OpenGruposIcms(false);
    if (step == "close-forms") {
        window_.CloseOtherWindows();
        return true;
    }
    if (step.starts_with(screenshot)) return window_.SaveScreenshot(step.substr(screenshot.size()));
    if (step == "exit") {
        ended_ = true;
        const bool ok = window_.EndLibrary();
        QApplication::quit();
        return ok;
    }
    std::cerr << "erp-host: unknown step " << step << std::endl;
    return false;
}
