#pragma once

// The text of a PDF file as poppler's pdftotext reads it (layout kept), so
// that a test checks what a reader of the printed file sees. A machine
// without pdftotext fails the test with a message saying what to install.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <string>

namespace tulva::testing {

inline std::string PdfText(const std::string& pdfPath) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty()) {
        ADD_FAILURE() << "pdftotext not found: install poppler-utils (scripts/install-deps.sh)";
        return {};
    }
    QProcess process;
    process.start(program, {QStringLiteral("-layout"), QString::fromStdString(pdfPath), QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdfPath << ": " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput().toStdString();
}

}  // namespace tulva::testing
