/*
 * SetUp clears scripted-mode state and creates the host and library application objects,
 * collecting each one's exception messages separately. TearDown frees them and runs pending Qt
 * events before clearing script state again.
 */
#include "VclTestSupport.h"

#include "platform/vcl/QtBridge.h"

#include <QApplication>
#include <QCoreApplication>

void VclTest::SetUp() {
    VclScript::Reset();
    VclScript::SetScripted(true);
    host_ = std::make_unique<TApplication>();
    library_ = std::make_unique<TApplication>();
    host_->OnException = [this](TObject*, Exception& e) { hostErrors_.push_back(e.Message()); };
    library_->OnException = [this](TObject*, Exception& e) { libraryErrors_.push_back(e.Message()); };
}

void VclTest::TearDown() {
    // Frees the objects in the reverse order of creation, so the library goes first.
    library_.reset();
    host_.reset();
    QCoreApplication::processEvents();
    VclScript::Reset();
}

TForm* VclTest::LibraryForm(const std::string& name) {
    auto* form = new TForm(library_.get());
    form->SetName(name);
    form->SetCaption(name);
    form->SetClientWidth(400);
    form->SetClientHeight(200);
    return form;
}

std::string FocusedName() {
    const TControl* control = vcl::detail::ControlOfWidget(QApplication::focusWidget());
    // A focus widget that maps to no control, or no focus at all, gives an empty name.
    return control ? control->Name() : "";
}
