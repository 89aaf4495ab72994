// Where a user waits most: the tax-group forms over the demo database,
// opened as the host's menu and buttons open them, each against building the
// same widget tree with plain Qt (the nearest Qt class of every widget, the
// same count, geometry, visibility and texts), shown and its events run, in
// interleaved rounds. The library is started and synchronised with a host
// connection as the host does; the modal forms run scripted.
//   - open the browse (the list of the groups);
//   - open the group form on a stored group;
//   - open and close the item editor on a stored item.
// Prints medians, their ratios and the aim (the item editor at most twice
// the plain-Qt time).
//
//   forms_bench [rounds | --short]     (default 10; --short: 2)

#include "bench/BenchRounds.h"

#include "erp/db/ErpDb.h"
#include "erp/host/HostSettings.h"
#include "icms/U_Grupo_Icms.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "library/LibraryApplication.h"
#include "plugin/Tulva.h"
#include "platform/vcl/VclScript.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr BenchRounds kRounds{10, 2};
constexpr double kItemEditorAim = 2.0;
constexpr int kGroup = 100;  // a demo group with items
constexpr int kItem = 1;     // one of its items

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Until none is pending: a window's expose waits behind posted events, so
// one pass can leave a window shown but not yet painted.
void RunEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 1000); }

// ------------------------------------------------------------ plain Qt

// The Qt classes the windows layer builds on, by name.
using Maker = QWidget* (*)(QWidget* parent);
template <class W> QWidget* Make(QWidget* parent) { return new W(parent); }

const std::map<std::string, Maker>& QtClasses() {
    static const std::map<std::string, Maker> classes = {
        {"QWidget", Make<QWidget>},
        {"QLabel", Make<QLabel>},
        {"QLineEdit", Make<QLineEdit>},
        {"QPushButton", Make<QPushButton>},
        {"QToolButton", Make<QToolButton>},
        {"QCheckBox", Make<QCheckBox>},
        {"QRadioButton", Make<QRadioButton>},
        {"QComboBox", Make<QComboBox>},
        {"QGroupBox", Make<QGroupBox>},
        {"QTabBar", Make<QTabBar>},
        {"QStackedWidget", Make<QStackedWidget>},
        {"QScrollArea", Make<QScrollArea>},
        {"QTableView", Make<QTableView>},
        {"QPlainTextEdit", Make<QPlainTextEdit>},
        {"QListWidget", Make<QListWidget>},
        {"QSpinBox", Make<QSpinBox>},
        {"QCalendarWidget", Make<QCalendarWidget>},
    };
    return classes;
}

// The nearest class of the table among the widget's own and its bases.
std::string QtClassOf(const QWidget& widget) {
    for (const QMetaObject* meta = widget.metaObject(); meta; meta = meta->superClass())
        if (QtClasses().count(meta->className())) return meta->className();
    return "QWidget";
}

// What a plain Qt class makes of itself: its children's classes and names.
std::multiset<std::pair<std::string, QString>> OwnChildren(const std::string& qtClass) {
    static std::map<std::string, std::multiset<std::pair<std::string, QString>>> known;
    auto [at, added] = known.try_emplace(qtClass);
    if (added) {
        const std::unique_ptr<QWidget> fresh(QtClasses().at(qtClass)(nullptr));
        for (QWidget* child : fresh->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            at->second.emplace(child->metaObject()->className(), child->objectName());
    }
    return at->second;
}

// One widget of a tree, its parent before it.
struct Node {
    int parent = -1;
    std::string qtClass;
    QRect geometry;
    bool visible = false;  // not hidden itself (its parent may be)
    QString text;          // a group box's title, another widget's text
    QStringList tabs;      // a tab bar's, and its current one
    int currentTab = -1;
};

// The property a widget shows its text in.
const char* TextProperty(const QWidget& widget) { return qobject_cast<const QGroupBox*>(&widget) ? "title" : "text"; }

using Tree = std::vector<Node>;

// The widgets the forms built, without those their Qt classes make of
// themselves (a table's scroll bars, a combo box's view), which the plain
// Qt classes make again.
void Snapshot(const QWidget& widget, int parent, Tree& tree) {
    const std::string qtClass = QtClassOf(widget);
    Node node{parent, qtClass, widget.geometry(), !widget.isHidden(), widget.property(TextProperty(widget)).toString(),
              {},     -1};
    if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
        for (int i = 0; i < bar->count(); ++i) node.tabs << bar->tabText(i);
        node.currentTab = bar->currentIndex();
    }
    tree.push_back(std::move(node));
    const int self = static_cast<int>(tree.size()) - 1;
    std::multiset<std::pair<std::string, QString>> own = OwnChildren(qtClass);
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        const auto made = own.find({child->metaObject()->className(), child->objectName()});
        if (made != own.end()) {
            own.erase(made);
            continue;
        }
        Snapshot(*child, self, tree);
    }
}

// Builds the tree, shows it, runs its events and frees it.
void BuildWithPlainQt(const Tree& tree) {
    if (tree.empty()) throw std::runtime_error("the form showed no widgets");
    std::vector<QWidget*> widgets;
    for (const Node& node : tree) {
        QWidget* parent = node.parent < 0 ? nullptr : widgets[static_cast<std::size_t>(node.parent)];
        QWidget* widget = QtClasses().at(node.qtClass)(parent);
        widget->setGeometry(node.geometry);
        if (!node.text.isEmpty()) widget->setProperty(TextProperty(*widget), node.text);
        if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (const QString& tab : node.tabs) bar->addTab(tab);
            bar->setCurrentIndex(node.currentTab);
        }
        if (parent) widget->setVisible(node.visible);
        widgets.push_back(widget);
    }
    const std::unique_ptr<QWidget> window(widgets.front());
    window->show();
    RunEvents();
    window->hide();
}

// ------------------------------------------------------------ the library

// The figures of one form: the times of each side, and the tree the
// library built, taken once while the form showed.
struct Figures {
    std::vector<double> library, plain;
    Tree tree;

    // The tree to take while the form shows, until it is taken.
    Tree* Wanted() { return tree.empty() ? &tree : nullptr; }
};

class Bench {
public:
    explicit Bench(const std::string& databaseFolder) {
        const HostSettings settings = LoadHostSettings(ERP_HOST_SETTINGS);
        erpdb::RegisterOracleDriver(erpdb::LoadSettings(FORMS_BENCH_DB_SETTINGS, databaseFolder));
        database_ = dbengine::EngineSession::Default().OpenDatabase("ORACLE", settings.logon);
        database_->Prepare("BEGIN TULVA.SET_NLS_PARAMETERS; END;")->Execute();
        auto company = database_->Prepare("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(:empresa); END;");
        company->Bind("empresa", settings.defaultCompany);
        company->Execute();
        erpdb::WriteSessionParameters(*database_, settings.session);
        ExportLibrarySettings(settings);
        VclScript::SetScripted(true);
        tulva::LibInit();
        tulva::DBSync(database_);
        // Inside the forms' events an error is only noted; the round fails after.
        LibraryApplication().OnException = [this](TObject*, Exception& error) { Fail(error.Message()); };
    }
    ~Bench() {
        delete std::exchange(F_Grupo_Icms, nullptr);
        tulva::LibExit();
        tulva::LibUnload();
        dbengine::EngineSession::Default().CloseDatabase(database_);
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    void Round() {
        VclScript::ClearShown();
        Side(browse_, [this] { return OpenBrowse(browse_.Wanted()); });
        Side(group_, [this] { return OpenGroupForm(group_.Wanted()); });
        Side(itemEditor_, [this] { return OpenItemEditor(itemEditor_.Wanted()); });
        if (!failure_.empty()) throw std::runtime_error(failure_);
    }

    // Forgets the times so far (a warm-up's), keeping the trees.
    void ForgetTimes() {
        for (Figures* figures : {&browse_, &group_, &itemEditor_}) figures->library.clear(), figures->plain.clear();
    }

    void Print() const {
        Line("open the browse", browse_, "");
        Line("open the group form", group_, "");
        char aim[48];
        std::snprintf(aim, sizeof aim, "aim: ratio <= %.1f", kItemEditorAim);
        Line("open and close the item editor", itemEditor_, aim);
    }

private:
    void Fail(const std::string& why) {
        if (failure_.empty()) failure_ = why;
    }

    // The library's side, then the same tree in plain Qt.
    static void Side(Figures& figures, const std::function<double()>& library) {
        figures.library.push_back(library());
        const Clock::time_point start = Clock::now();
        BuildWithPlainQt(figures.tree);
        figures.plain.push_back(MillisecondsSince(start));
    }

    // As the host's menu opens it, modeless; the list of the last round goes.
    static double OpenBrowse(Tree* tree) {
        delete std::exchange(F_Grupo_Icms, nullptr);
        const Clock::time_point start = Clock::now();
        tulva::executa_grupo_icms(false);
        RunEvents();
        const double took = MillisecondsSince(start);
        if (tree) Snapshot(*F_Grupo_Icms->Widget(), -1, *tree);
        return took;
    }

    // From the list's change button to the moment the form shows; it then ends.
    double OpenGroupForm(Tree* tree) {
        double took = 0;
        InGroupForm([&](TF_Grupo_Icms_Detalhe& form, Clock::time_point start) {
            took = MillisecondsSince(start);
            if (tree) Snapshot(*form.Widget(), -1, *tree);
        });
        return took;
    }

    // From the group form's change button until the editor has closed.
    double OpenItemEditor(Tree* tree) {
        double took = 0;
        InGroupForm([&](TF_Grupo_Icms_Detalhe& form, Clock::time_point) {
            if (!form.Q_Item_Grupo_Icms->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", Variant(kItem), {}))
                return Fail("the demo item is missing");
            form.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
            RunEvents();  // the user presses on the form as painted, the item picked
            bool shown = false;
            VclScript::OnModalForm([&](TCustomForm& editor) {
                shown = true;
                if (tree) Snapshot(*editor.Widget(), -1, *tree);
            });
            const Clock::time_point start = Clock::now();
            Press(*form.b_modifica);
            took = MillisecondsSince(start);
            if (!shown) Fail("the item editor did not open");
        });
        return took;
    }

    void InGroupForm(const std::function<void(TF_Grupo_Icms_Detalhe&, Clock::time_point)>& action) {
        TF_Grupo_Icms& list = *F_Grupo_Icms;
        if (!list.Q_Grupo_Icms->Locate("CODIGO_GRUPO_ICMS", Variant(kGroup), {}))
            return Fail("the demo group is missing");
        RunEvents();
        Clock::time_point start;
        bool shown = false;
        VclScript::OnModalForm([&](TCustomForm& form) {
            shown = true;
            action(dynamic_cast<TF_Grupo_Icms_Detalhe&>(form), start);
        });
        start = Clock::now();
        Press(*list.B_Altera);
        if (!shown) Fail("the group form did not open");
    }

    static void Press(TControl& control) {
        vcl::Guarded(&control, [&control] { control.Click(); });
    }

    static void Line(const char* what, const Figures& figures, const char* aim) {
        const double library = Median(figures.library), plain = Median(figures.plain);
        std::printf("  %-32s library %7.1f ms, plain Qt %7.1f ms (%zu widgets), ratio %5.2f   %s\n", what, library,
                    plain, figures.tree.size(), library / plain, aim);
    }

    dbengine::hDBIDb database_ = nullptr;
    Figures browse_, group_, itemEditor_;
    std::string failure_;
};

std::filesystem::path DatabaseRoot() {
    return std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                     : std::filesystem::temp_directory_path();
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = kRounds.Of(argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const testsupport::TempFolder folder{"tulva-forms-bench", DatabaseRoot()};
    int status = EXIT_SUCCESS;
    try {
        Bench bench(folder.Path().string());
        // A warm-up: the fonts, the first of each form, the trees.
        bench.Round();
        bench.ForgetTimes();
        for (int round = 0; round < rounds; ++round) bench.Round();
        std::printf("the tax-group forms, median of %d interleaved rounds\n", rounds);
        bench.Print();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "forms_bench: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    return status;
}
