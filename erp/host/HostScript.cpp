// The host's command line, and the table of scripted steps with what each
// step does in the host's window.

#include "erp/host/HostScript.h"

#include "erp/host/TulvaPlugin.h"
#include "hostapi/U_Fretes_CTRC.h"
#include "platform/report/PrintDestination.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TryFinally.h"
#include "platform/vcl/VclScript.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <filesystem>
#include <iostream>
#include <unordered_map>

namespace {

constexpr const char* kExit = "exit";

// What the library showed since the record had `from` items, as a person
// would read it.
std::string MessagesShownSince(std::size_t from) {
    std::string messages;
    const std::vector<VclScript::ShownItem>& shown = VclScript::Shown();
    for (std::size_t i = from; i < shown.size(); ++i)
        if (shown[i].Kind != VclScript::ShownKind::ModalForm)
            messages += (messages.empty() ? "\"" : ", \"") + shown[i].Text + "\"";
    return messages.empty() ? "nothing" : messages;
}

// The row (from 1) of each bill number in the list, the first of a number
// kept; read in one pass without moving the list, which the grid follows.
std::unordered_map<double, int> RowsOfBills(TDataSet& list) {
    std::unordered_map<double, int> rows;
    const TField& number = *list.FieldByName("NUMERO_CTRC");
    TryFinally(
        [&] {
            for (int row = 1; row <= list.RecordCount(); ++row) {
                list.SetDisplayRecord(row);
                rows.emplace(number.AsFloat(), row);
            }
        },
        [&] { list.SetDisplayRecord(0); });
    return rows;
}

bool ModalFormShownSince(std::size_t from) {
    const std::vector<VclScript::ShownItem>& shown = VclScript::Shown();
    for (std::size_t i = from; i < shown.size(); ++i)
        if (shown[i].Kind == VclScript::ShownKind::ModalForm) return true;
    return false;
}

}  // namespace

const HostScript::Step HostScript::kSteps[] = {
    {"dbsync", "hands the host's session to the library (DBSync)", &HostScript::DbSync},
    {"grupo-modal", "opens the ICMS tax groups as a modal form, which ends by itself", &HostScript::GruposModal},
    {"grupo-modeless", "opens the ICMS tax groups in a window of their own", &HostScript::GruposModeless},
    {"close-forms", "closes the library's windows", &HostScript::CloseForms},
    {"screenshot=", "saves a PNG picture of the windows on screen to FILE", &HostScript::Screenshot},
    {"fretes", "opens the freight-bill window (Fretes - CTRC)", &HostScript::OpenFretes},
    {"select=", "selects the bills of these numbers in the freight-bill window", &HostScript::SelectBills, "N;N..."},
    {"record=", "the following prints write their job's record to FILE (JSON lines)", &HostScript::PrintToRecord},
    {"pdf=", "the following prints write a PDF to FILE", &HostScript::PrintToPdf},
    {"text=", "the following prints write plain text to FILE", &HostScript::PrintToText},
    {"printer",
     "the following prints go to the printer the settings' [printer] names (as PDF into TULVA_PDF_DIR when set)",
     &HostScript::PrintToPrinter},
    {"print=", "prints the selected bills in layout N (the layouts are listed below)", &HostScript::Print, "N"},
    {"keys=", "presses the keys (Ctrl+Q, Alt+C, S...) one after the other in the window that has the focus",
     &HostScript::PressKeys, "KEY;KEY..."},
    {"activate-host", "brings the host's window forward with the keyboard's focus, as a click on it does",
     &HostScript::ActivateHost},
    {"close-host", "closes the host's window as the close button of its title bar does", &HostScript::CloseHost},
    {kExit, "closes the host's window as Sair does, which ends the library and the host (the script always ends so)",
     &HostScript::Exit},
};

const HostScript::Step* HostScript::Find(const std::string& item) {
    for (const Step& step : kSteps) {
        const std::string name = step.name;
        if (name.back() == '=' ? item.starts_with(name) && item.size() > name.size() : item == name) return &step;
    }
    return nullptr;
}

HostCommand ParseCommandLine(const std::vector<std::string>& arguments) {
    auto refuse = [](const std::string& problem) { return HostCommand{HostCommand::Kind::Refused, {}, problem}; };
    if (arguments.empty()) return {};
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h") return {HostCommand::Kind::Help, {}, {}};
    if (arguments[0].starts_with("--script="))
        return refuse("write the steps after --script and a blank: --script " + arguments[0].substr(9));
    if (arguments[0] != "--script") return refuse("unknown option " + arguments[0]);
    if (arguments.size() < 2 || Trim(arguments[1]).empty()) return refuse("--script needs its steps");
    if (arguments.size() > 2) return refuse("unexpected argument " + arguments[2]);

    HostCommand command{HostCommand::Kind::Script, {}, {}};
    const std::string& list = arguments[1];
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string step = Trim(list.substr(start, comma - start));
        start = comma + 1;
        if (step.empty()) return refuse("an empty step in " + list);
        if (!command.steps.empty() && command.steps.back() == kExit)
            return refuse("a step after exit would never run: " + step);
        if (!HostScript::Find(step)) {
            const std::string lower = LowerCase(step);
            return refuse("unknown step " + step +
                          (HostScript::Find(lower) ? " (steps are written in small letters: " + lower + ")" : ""));
        }
        command.steps.push_back(step);
    }
    return command;
}

std::string Usage(const std::string& hostSettings, const std::string& databaseSettings) {
    std::string usage =
        "Usage: erp-host                 the host for a person (needs a display)\n"
        "       erp-host --script STEP,...\n"
        "                                the same steps without a person\n"
        "       erp-host --help          this text\n"
        "\nSteps, run in order:\n";
    for (const HostScript::Step& step : HostScript::kSteps) {
        std::string name = step.name;
        if (name.back() == '=') name += step.argument;
        usage += "  " + name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ') + step.what + "\n";
    }
    usage += "The freight layouts: " + FreightLayoutNames() +
             ".\n"
             "A relative FILE is taken from the folder the command was started in.\n"
             "\nSettings: " +
             hostSettings + " (or the file ERP_HOST_SETTINGS names)\n          " + databaseSettings +
             " (or the file ERPDB_SETTINGS names)\n";
    return usage;
}

HostScript::HostScript(HostWindow& window, std::vector<std::string> steps)
    : window_(window), steps_(std::move(steps)) {}

void HostScript::Start() {
    QTimer::singleShot(0, &window_, [this] { RunNext(); });
}

void HostScript::RunNext() {
    // A step ended the host: the steps after it never run.
    if (!window_.isVisible()) return;
    if (next_ == steps_.size()) {
        Run(kExit);
        return;
    }
    const std::string step = steps_[next_++];
    const Outcome outcome = Run(step);
    if (step == kExit) return;
    Report(step, outcome);
    QTimer::singleShot(0, &window_, [this] { RunNext(); });
}

void HostScript::Report(const std::string& step, const Outcome& outcome) {
    succeeded_ = succeeded_ && outcome.ok;
    std::cout << step << (outcome.ok ? ": ok" : ": failed")
              << (outcome.detail.empty() ? "" : " (" + outcome.detail + ")") << std::endl;
}

void HostScript::Finish(const std::string& endError) {
    if (next_ < steps_.size()) Report(steps_[next_], {false, "the host had ended"});
    const std::size_t left = window_.OtherWindowsOnScreen();
    Report(kExit,
           {endError.empty() && left == 0, endError.empty() ? "LibExit ran and the library is unloaded; " +
                                                                  std::to_string(left) + " window(s) left on screen"
                                                            : endError});
}

HostScript::Outcome HostScript::Run(const std::string& item) {
    const Step* step = Find(item);
    return (this->*step->run)(item.substr(std::string(step->name).size()));
}

HostScript::Outcome HostScript::DbSync(const std::string&) {
    const std::string error = window_.SyncLibrary();
    return {error.empty(), error};
}

HostScript::Outcome HostScript::GruposModal(const std::string&) {
    const std::size_t before = VclScript::Shown().size();
    const std::string error = window_.OpenGruposIcms(true);
    if (!error.empty()) return {false, error};
    if (!ModalFormShownSince(before))
        return {false, "no tax groups form opened; the library showed " + MessagesShownSince(before)};
    return {};
}

HostScript::Outcome HostScript::GruposModeless(const std::string&) {
    const std::size_t shownBefore = VclScript::Shown().size();
    const std::size_t before = window_.OtherWindowsOnScreen();
    const std::string error = window_.OpenGruposIcms(false);
    if (!error.empty()) return {false, error};
    if (window_.OtherWindowsOnScreen() <= before)
        return {false, "no tax groups window opened; the library showed " + MessagesShownSince(shownBefore)};
    return {};
}

HostScript::Outcome HostScript::CloseForms(const std::string&) {
    window_.CloseOtherWindows();
    const std::size_t left = window_.OtherWindowsOnScreen();
    if (left > 0) return {false, std::to_string(left) + " window(s) stayed open"};
    return {};
}

HostScript::Outcome HostScript::Screenshot(const std::string& file) {
    std::string detail;
    const bool ok = window_.SaveScreenshot(std::filesystem::absolute(file).lexically_normal().string(), detail);
    return {ok, detail};
}

HostScript::Outcome HostScript::OpenFretes(const std::string&) {
    const std::string error = window_.OpenFretes();
    return {error.empty(), error};
}

HostScript::Outcome HostScript::SelectBills(const std::string& numbers) {
    TF_Fretes_CTRC* fretes = window_.Fretes();
    if (!fretes) return {false, "the freight-bill window is not open (step fretes)"};
    TQuery& list = *fretes->Q_Fretes;
    const std::unordered_map<double, int> rows = RowsOfBills(list);
    std::string selected;
    for (std::size_t start = 0; start <= numbers.size();) {
        const std::size_t end = std::min(numbers.find(';', start), numbers.size());
        const std::string number = Trim(numbers.substr(start, end - start));
        start = end + 1;
        int wanted = 0;
        if (!TryStrToInt(number, wanted)) return {false, "\"" + number + "\" is no bill number"};
        const auto row = rows.find(wanted);
        if (row == rows.end()) return {false, "bill " + number + " is not in the list"};
        list.SetRecNo(row->second);
        fretes->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        selected += (selected.empty() ? "" : ", ") + number;
    }
    return {true, "selected " + selected};
}

HostScript::Outcome HostScript::PrintTo(TRDDestino destino, const std::string& file) {
    TF_Fretes_CTRC* fretes = window_.Fretes();
    if (!fretes) return {false, "the freight-bill window is not open (step fretes)"};
    fretes->RDprint1->SetDestino(destino);
    fretes->RDprint1->SetArquivo(std::filesystem::absolute(file).lexically_normal().string());
    return {true, fretes->RDprint1->Arquivo()};
}

HostScript::Outcome HostScript::PrintToPrinter(const std::string&) {
    TF_Fretes_CTRC* fretes = window_.Fretes();
    if (!fretes) return {false, "the freight-bill window is not open (step fretes)"};
    fretes->RDprint1->SetDestino(TRDDestino::Impressora);
    const std::string& queue = fretes->RDprint1->Fila();
    const std::string printer =
        fretes->RDprint1->Modelo() == TRDModelo::EscP
            ? "a text printer on " + (queue.empty() ? std::string("the default queue") : "the queue " + queue)
            : "the graphic printer";
    const std::string pdfFolder = PdfFolder();
    return {true, pdfFolder.empty()
                      ? printer
                      : printer + "; TULVA_PDF_DIR is set, so the prints go as PDF into " + pdfFolder + " instead"};
}

HostScript::Outcome HostScript::Print(const std::string& layout) {
    int number = 0;
    if (!TryStrToInt(layout, number)) return {false, "\"" + layout + "\" is no layout number"};
    if (!window_.Fretes()) return {false, "the freight-bill window is not open (step fretes)"};
    // The library prints nothing selected as an empty job; a script that
    // prints means some bills.
    if (window_.Fretes()->DBGrid1->SelectedRows().Count() == 0) return {false, "no bill is selected (step select=)"};
    const std::string error = window_.PrintFretes(number);
    if (!error.empty()) return {false, error};
    const TRDprint& printer = *window_.Fretes()->RDprint1;
    const std::string printed =
        std::to_string(printer.Paginas()) + " page(s), " + std::to_string(printer.Itens().size()) + " item(s)";
    const std::string pdf = printer.PdfEmVezDaImpressora();
    if (!pdf.empty()) return {true, printed + "; not on the printer: written as PDF to " + pdf};
    const std::string& queued = printer.NaFilaSemImprimir();
    return {true, queued.empty() ? printed : printed + "; " + queued};
}

HostScript::Outcome HostScript::PressKeys(const std::string& keys) {
    for (std::size_t start = 0; start <= keys.size();) {
        const std::size_t end = std::min(keys.find(';', start), keys.size());
        const std::string name = Trim(keys.substr(start, end - start));
        start = end + 1;
        const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(name));
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return {false, "\"" + name + "\" is no key"};
        QWindow* window = QGuiApplication::focusWindow();
        if (!window) return {false, "no window has the focus for " + name};
        const Qt::Key key = sequence[0].key();
        const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
        // A letter key alone types its letter, which a menu's item takes as
        // its mnemonic.
        const QString letter = QKeySequence(key).toString().toLower();
        const QString text = modifiers == Qt::NoModifier && letter.size() == 1 ? letter : QString();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(window, type, key,
                                                                                                modifiers, text);
    }
    return {};
}

HostScript::Outcome HostScript::ActivateHost(const std::string&) {
    window_.activateWindow();
    // The window system tells of the activation in an event of its own.
    QCoreApplication::processEvents();
    if (QGuiApplication::focusWindow() != window_.windowHandle()) return {false, "the window did not take the focus"};
    return {};
}

HostScript::Outcome HostScript::CloseHost(const std::string&) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window_.windowHandle());
    return {};
}

HostScript::Outcome HostScript::Exit(const std::string&) {
    window_.close();
    return {};
}
