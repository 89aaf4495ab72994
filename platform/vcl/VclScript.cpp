// The scripting seam's state: dialogs and modal forms recorded and
// answered, the keys and text a script sends, and a control's picture.

#include "platform/vcl/VclScript.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/QtBridge.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <deque>
#include <map>
#include <optional>

namespace {

struct ScriptState {
    bool scripted = false;
    std::deque<int> dialogAnswers;
    std::deque<std::optional<std::string>> inputAnswers;  // nullopt: cancel
    std::deque<std::function<void(TCustomForm&)>> modalActions;
    std::deque<std::function<void(TCustomForm&)>> followUps;  // on the same form
    std::function<void()> whileDialogShows;
    std::vector<VclScript::ShownItem> shown;
    std::map<const TCustomForm*, size_t> openForms;  // index in shown
    int beeps = 0;
};

ScriptState& State() {
    static ScriptState state;
    return state;
}

bool Recording() { return State().scripted; }

void Record(const vcl::detail::DialogRequest& request, int result) {
    if (Recording())
        State().shown.push_back(
            {static_cast<VclScript::ShownKind>(request.kind), request.type, request.caption, request.text, result});
}

}  // namespace

namespace vcl::detail {

int ScriptedDialogAnswer(const DialogRequest& request) {
    ScriptState& state = State();
    int answer = -1;
    if (!state.dialogAnswers.empty()) {
        answer = state.dialogAnswers.front();
        state.dialogAnswers.pop_front();
    } else if (state.scripted) {
        answer = request.defaultResult;
    }
    if (answer < 0) return answer;
    if (state.whileDialogShows) {
        const std::function<void()> action = state.whileDialogShows;
        action();
    }
    Record(request, answer);
    return answer;
}

void RecordDialog(const DialogRequest& request, int result) { Record(request, result); }

void RecordBeep() { ++State().beeps; }

bool ScriptedInputAnswer(const DialogRequest& request, std::string& text, bool& ok) {
    ScriptState& state = State();
    if (!state.inputAnswers.empty()) {
        const std::optional<std::string> answer = state.inputAnswers.front();
        state.inputAnswers.pop_front();
        ok = answer.has_value();
        if (ok) text = *answer;
    } else if (!state.scripted) {
        return false;
    }
    Record(request, ok ? 1 : 2);
    return true;
}

void ModalScript::RunInLoop(TCustomForm& form, std::function<void(TCustomForm&)> action) {
    const std::weak_ptr<bool> alive = form.alive_;
    QMetaObject::invokeMethod(
        form.Widget(),
        [&form, action, alive] {
            if (alive.expired() || !*alive.lock() || !form.modal_) return;
            if (action) vcl::Guarded(&form, [&] { action(form); });
            if (alive.expired() || !*alive.lock()) return;
            form.scriptFinished_ = true;
            form.QuitModalLoop();
        },
        Qt::QueuedConnection);
}

void ModalScript::Started(TCustomForm& form) {
    ScriptState& state = State();
    if (!state.scripted && state.modalActions.empty()) return;
    std::function<void(TCustomForm&)> action;
    if (!state.modalActions.empty()) {
        action = std::move(state.modalActions.front());
        state.modalActions.pop_front();
    }
    if (Recording()) {
        state.openForms[&form] = state.shown.size();
        state.shown.push_back({VclScript::ShownKind::ModalForm, 0, form.Caption(), form.Name(), 0});
    }
    RunInLoop(form, std::move(action));
}

bool ModalScript::Resumed(TCustomForm& form) {
    ScriptState& state = State();
    if (state.followUps.empty()) return false;
    form.scriptFinished_ = false;
    RunInLoop(form, std::move(state.followUps.front()));
    state.followUps.pop_front();
    return true;
}

void ModalScript::Ended(TCustomForm& form, int result) {
    ScriptState& state = State();
    const auto open = state.openForms.find(&form);
    if (open == state.openForms.end()) return;
    if (open->second < state.shown.size()) state.shown[open->second].Result = result;
    state.openForms.erase(open);
}

}  // namespace vcl::detail

namespace VclScript {

void SetScripted(bool scripted) { State().scripted = scripted; }
bool Scripted() { return State().scripted; }

void Reset() { State() = ScriptState{}; }

void AnswerDialog(int result) { State().dialogAnswers.push_back(result); }
void AnswerInputBox(const std::string& text) { State().inputAnswers.emplace_back(text); }
void CancelInputBox() { State().inputAnswers.emplace_back(std::nullopt); }
void OnModalForm(std::function<void(TCustomForm& form)> action) { State().modalActions.push_back(std::move(action)); }
void ThenOnSameForm(std::function<void(TCustomForm& form)> action) { State().followUps.push_back(std::move(action)); }
void WhileDialogShows(std::function<void()> action) { State().whileDialogShows = std::move(action); }

int PendingCount() {
    const ScriptState& state = State();
    return static_cast<int>(state.dialogAnswers.size() + state.inputAnswers.size() + state.modalActions.size() +
                            state.followUps.size());
}

const std::vector<ShownItem>& Shown() { return State().shown; }
int BeepCount() { return State().beeps; }

void ClearShown() {
    State().shown.clear();
    State().openForms.clear();
}

bool SaveImage(const TControl& control, const std::string& fileName) {
    return control.Widget()->grab().save(vcl::detail::Q(fileName));
}

}  // namespace VclScript
