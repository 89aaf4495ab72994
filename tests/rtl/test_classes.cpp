/*
 * Tests the ownership model of components: a component made with an owner joins that owner's list
 * in creation order, is found by name without regard to case, and is freed by its owner
 * last-first. Freeing a component by any route takes it out of its owner's list. It also sends an
 * opRemove notification to its siblings, and to any component registered with FreeNotification.
 * TProbe writes each destruction and each dropped link into a log vector held by the fixture, so
 * the expected vectors fix both the order and the text of these events.
 */
#include "platform/rtl/Classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records its destruction and the notifications it receives into a shared log.
class TProbe : public TComponent {
public:
    // The log is held by reference, so it must outlive the probe; the fixture's member does,
    // because it outlives every local of the test body.
    TProbe(TComponent* owner, const std::string& name, std::vector<std::string>& log) : TComponent(owner), log_(log) {
        SetName(name);
    }
    // This body runs before the base destructor frees the owned components, so an owner logs its
    // own "free" ahead of its children. An unnamed probe logs "free " with a trailing blank.
    ~TProbe() override { log_.push_back("free " + Name()); }

    // A test points this at another component; Notification clears it when that component goes.
    TComponent* link = nullptr;

protected:
    // The base handler runs first. Only the removal of the linked component matters here; clearing
    // the pointer keeps it from pointing at a freed object.
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == link) {
            log_.push_back(Name() + " drops link");
            link = nullptr;
        }
    }

private:
    std::vector<std::string>& log_;
};

namespace inner {
// Nested in a namespace so that ClassName can be seen to drop the namespace qualifier.
class TEdit : public TComponent {
public:
    using TComponent::TComponent;
};
}  // namespace inner

// Gives each test a fresh, empty log.
class ComponentTest : public testing::Test {
protected:
    std::vector<std::string> log;
};

// Called through a TObject reference, ClassName and InheritsFrom report the dynamic type, not the
// static one.
TEST(TObject, ClassNameIsTheDynamicUnqualifiedName) {
    inner::TEdit edit(nullptr);
    const TObject& asObject = edit;
    EXPECT_EQ(asObject.ClassName(), "TEdit");
    EXPECT_TRUE(asObject.InheritsFrom<TComponent>());
    EXPECT_FALSE(asObject.InheritsFrom<TStrings>());
    TStringList list;
    EXPECT_EQ(list.ClassName(), "TStringList");
}

// The owner has no owner of its own, so the test deletes it. Expected log: Form1 first, then its
// children newest first: the unnamed one ("free "), Button1, Edit1. With 3 components, index 3
// throws EListError.
TEST_F(ComponentTest, OwnedComponentsInCreationOrderFreedLastFirst) {
    auto* owner = new TProbe(nullptr, "Form1", log);
    auto* a = new TProbe(owner, "Edit1", log);
    auto* b = new TProbe(owner, "Button1", log);
    auto* c = new TProbe(owner, "", log);
    ASSERT_EQ(owner->ComponentCount(), 3);
    EXPECT_EQ(owner->Components(0), a);
    EXPECT_EQ(owner->Components(1), b);
    EXPECT_EQ(owner->Components(2), c);
    EXPECT_EQ(a->Owner(), owner);
    EXPECT_THROW(owner->Components(3), EListError);
    delete owner;
    EXPECT_EQ(log, (std::vector<std::string>{"free Form1", "free ", "free Button1", "free Edit1"}));
}

TEST_F(ComponentTest, FindComponentIgnoresCase) {
    TProbe owner(nullptr, "Form1", log);
    auto* edit = new TProbe(&owner, "Edit1", log);
    EXPECT_EQ(owner.FindComponent("EDIT1"), edit);
    EXPECT_EQ(owner.FindComponent("edit1"), edit);
    EXPECT_EQ(owner.FindComponent("Edit2"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

// The uniqueness check ignores case, and a rejected SetName keeps the old name. Renaming to a case
// variant of its own name passes, and empty names may repeat. Each bad name has a leading digit, a
// blank, a dash or non-ASCII letters.
TEST_F(ComponentTest, NamesAreUniqueIdentifiers) {
    TProbe owner(nullptr, "Form1", log);
    auto* a = new TProbe(&owner, "Edit1", log);
    auto* b = new TProbe(&owner, "Edit2", log);
    try {
        b->SetName("EDIT1");
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "A component named EDIT1 already exists");
    }
    EXPECT_EQ(b->Name(), "Edit2");
    a->SetName("EDIT1");  // a change of case of its own name
    EXPECT_EQ(a->Name(), "EDIT1");
    // Not kept: the owner frees these when it leaves scope.
    new TProbe(&owner, "", log);
    new TProbe(&owner, "", log);  // any number of unnamed components
    for (const char* bad : {"1Edit", "Edit 1", "Edit-1", "Ação"}) EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
    try {
        b->SetName("Edit.1");
        FAIL();
    } catch (const EComponentError& e) {
        EXPECT_STREQ(e.what(), "'Edit.1' is not a valid component name");
    }
}

// Deleting a child directly shrinks the owner's list and releases the child's name.
TEST_F(ComponentTest, ComponentFreedDirectlyLeavesItsOwner) {
    TProbe owner(nullptr, "Form1", log);
    auto* a = new TProbe(&owner, "Edit1", log);
    auto* b = new TProbe(&owner, "Edit2", log);
    delete a;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
    EXPECT_EQ(owner.FindComponent("Edit1"), nullptr);
    // This would throw EComponentError if Edit1 were still registered.
    new TProbe(&owner, "Edit1", log);  // the name is free again
}

// A clash on insert leaves the component with its old owner. After RemoveComponent, edit has no
// owner, so the test must free it.
TEST_F(ComponentTest, InsertAndRemoveMoveOwnership) {
    TProbe first(nullptr, "Form1", log);
    TProbe second(nullptr, "Form2", log);
    auto* edit = new TProbe(&first, "Edit1", log);
    second.InsertComponent(edit);
    EXPECT_EQ(edit->Owner(), &second);
    EXPECT_EQ(first.ComponentCount(), 0);
    EXPECT_EQ(second.FindComponent("Edit1"), edit);

    auto* clash = new TProbe(&first, "Edit1", log);
    EXPECT_THROW(second.InsertComponent(clash), EComponentError);
    EXPECT_EQ(clash->Owner(), &first);

    second.RemoveComponent(edit);
    EXPECT_EQ(edit->Owner(), nullptr);
    EXPECT_EQ(second.ComponentCount(), 0);
    delete edit;
}

// No FreeNotification is needed between siblings. The source logs "free" before the link is
// dropped, because the probe's destructor body runs before the base destructor sends the
// notifications.
TEST_F(ComponentTest, SiblingsHearOfARemovalThroughTheirOwner) {
    TProbe owner(nullptr, "Form1", log);
    auto* source = new TProbe(&owner, "DataSource1", log);
    auto* control = new TProbe(&owner, "DBEdit1", log);
    control->link = source;
    delete source;
    EXPECT_EQ(control->link, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"free DataSource1", "DBEdit1 drops link"}));
}

// Control and source have different owners, so only FreeNotification links them. Once the link is
// cleared, freeing the form sends nothing further.
TEST_F(ComponentTest, FreeNotificationAcrossOwners) {
    auto* module = new TProbe(nullptr, "DataModule1", log);
    auto* source = new TProbe(module, "DataSource1", log);
    auto* form = new TProbe(nullptr, "Form1", log);
    auto* control = new TProbe(form, "DBEdit1", log);
    control->link = source;
    source->FreeNotification(control);
    delete module;  // the source goes with its owner and still tells the control
    EXPECT_EQ(control->link, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"free DataModule1", "free DataSource1", "DBEdit1 drops link"}));
    log.clear();
    delete form;
    EXPECT_EQ(log, (std::vector<std::string>{"free Form1", "free DBEdit1"}));
}

// Frees its components itself, first created first, as a window control
// frees its child controls before its own components go.
class TFreesItsOwn : public TProbe {
public:
    using TProbe::TProbe;
    // Each delete takes the child out of the list, so the loop ends when the count reaches zero.
    // The children go before TProbe's destructor logs "free Form1".
    ~TFreesItsOwn() override {
        Destroying();
        while (ComponentCount() > 0) delete Components(0);
    }
};

// Children go first created first, so the source's removal reaches the control while the control
// still exists; Form1 is logged last.
TEST_F(ComponentTest, AGoingOwnerStillTellsSiblingsLinkedByFreeNotification) {
    auto* owner = new TFreesItsOwn(nullptr, "Form1", log);
    auto* source = new TProbe(owner, "DataSource1", log);
    auto* control = new TProbe(owner, "DBEdit1", log);
    control->link = source;
    source->FreeNotification(control);
    delete owner;
    EXPECT_EQ(log, (std::vector<std::string>{"free DataSource1", "DBEdit1 drops link", "free DBEdit1", "free Form1"}));
}

// After RemoveFreeNotification, nothing tells a that b is gone: a.link keeps the old address,
// which is compared but never dereferenced.
TEST_F(ComponentTest, RemovedFreeNotificationIsNotCalled) {
    TProbe a(nullptr, "A", log);
    auto* b = new TProbe(nullptr, "B", log);
    a.link = b;
    b->FreeNotification(&a);
    b->RemoveFreeNotification(&a);
    delete b;
    EXPECT_EQ(a.link, b);
}

// DestroyComponents frees the children newest first and leaves the owner alive with none.
TEST_F(ComponentTest, TagAndDestroyComponents) {
    TProbe owner(nullptr, "Form1", log);
    owner.SetTag(7);
    EXPECT_EQ(owner.Tag(), 7);
    new TProbe(&owner, "A", log);
    new TProbe(&owner, "B", log);
    owner.DestroyComponents();
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"free B", "free A"}));
}

}  // namespace
