// The standard controls over their Qt widgets: label, edit, memo, button,
// check and radio buttons, list box, combo box and group box.

#include "platform/vcl/StdCtrls.h"

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/MemoEdit.h"
#include "platform/vcl/OneLineEdit.h"
#include "platform/vcl/QtBridge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <utility>

using vcl::detail::Q;
using vcl::detail::S;

namespace vcl::detail {

// A combo box that can be made read-only: it then neither drops down nor
// changes its item by keys or the wheel.
class ComboWidget : public QComboBox {
public:
    // Set only by TCustomComboBox::SetReadOnly; showPopup, keyPressEvent and wheelEvent each check
    // it.
    bool readOnly = false;

    void showPopup() override {
        if (!readOnly) QComboBox::showPopup();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Tab and Backtab still reach the box, so the focus can leave a read-only box; every other
        // key is dropped.
        if (readOnly && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) return;
        QComboBox::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        if (!readOnly) QComboBox::wheelEvent(event);
    }
    // Qt makes the drop-down list on the first font change, to hand it the
    // font; a list not made yet takes the box's font when it is.
    void changeEvent(QEvent* event) override {
        // A direct QFrame child is taken as the sign that the list exists. Until then, the font
        // change goes to QWidget's handler instead of QComboBox's, so setting a font does not
        // build the list.
        if (event->type() == QEvent::FontChange && !findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
            return QWidget::changeEvent(event);
        QComboBox::changeEvent(event);
    }
};

// A line edit whose control may paint the text area itself, hear of the
// click that focused it and refuse the text a paste would make.
class EditWidget : public OneLineEdit {
public:
    explicit EditWidget(TCustomEdit& edit) : OneLineEdit(&edit), edit_(edit) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        // own starts false, so the default painting runs unless the guarded call reports that the
        // control paints its own text.
        bool own = false;
        vcl::Guarded(&edit_, [&] { own = edit_.PaintsText(); });
        if (!own) {
            QLineEdit::paintEvent(event);
            return;
        }
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        // The canvas covers only the style's contents rectangle, inside the frame just drawn; the
        // control's Font then replaces the widget's font on it.
        ControlCanvasData area{painter, style()->subElementRect(QStyle::SE_LineEditContents, &panel, this), font()};
        TControlCanvas canvas(area);
        canvas.Font().Assign(edit_.Font());
        vcl::Guarded(&edit_, [&] { edit_.PaintText(canvas); });
    }
    void focusInEvent(QFocusEvent* event) override {
        // Only a focus brought by the mouse is recorded; focusOutEvent and the first press after
        // it clear the flag.
        focusedByClick_ = event->reason() == Qt::MouseFocusReason;
        QLineEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        focusedByClick_ = false;
        QLineEdit::focusOutEvent(event);
    }
    // Qt gives the focus before it hands the press over.
    void mousePressEvent(QMouseEvent* event) override {
        // The flag is read and cleared before the base handler places the caret, and
        // ClickedIntoFocus runs after it, so it sees the caret where the click left it. Only the
        // first left press after a mouse focus counts; later clicks in a focused edit do not.
        const bool entering = focusedByClick_ && event->button() == Qt::LeftButton;
        focusedByClick_ = false;
        QLineEdit::mousePressEvent(event);
        if (entering) vcl::Guarded(&edit_, [this] { edit_.ClickedIntoFocus(); });
    }
    // Both paste checks forward to the owning TCustomEdit's virtuals, with the text converted to
    // std::string.
    bool AcceptsPastedText(const QString& text) override { return edit_.AcceptsPaste(S(text)); }
    bool TrimsPastedText() const override { return edit_.TrimsPaste(); }

private:
    TCustomEdit& edit_;
    bool focusedByClick_ = false;
};

}  // namespace vcl::detail

namespace {

[[noreturn]] void IndexError(int index) {
    // Index 5 gives "List index out of bounds (5)".
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

// The lines of a plain-text edit; a final empty line does not count, as in
// the class library's memo.
class MemoLines : public TStrings {
public:
    explicit MemoLines(vcl::detail::MemoEdit* edit) : edit_(edit) {}

    // Each change reads the whole text, edits the list and writes the whole text back, so every
    // edit rewrites the memo and raises its text change once.
    void Insert(int index, const std::string& s) override {
        QStringList lines = Read();
        // An index equal to the count is allowed and appends a line.
        if (index < 0 || index > lines.size()) IndexError(index);
        lines.insert(index, Q(s));
        Write(lines);
    }
    void Delete(int index) override {
        QStringList lines = Read();
        if (index < 0 || index >= lines.size()) IndexError(index);
        lines.removeAt(index);
        Write(lines);
    }
    void Clear() override { edit_->SetText({}); }
    void SetText(const std::string& text) override {
        TStringList lines;
        // TStringList splits the text, so its rules for line breaks apply; Write then joins the
        // lines with '\n'.
        lines.SetText(text);
        QStringList list;
        for (int i = 0; i < lines.Count(); ++i) list << Q(lines[i]);
        Write(list);
    }

protected:
    std::string Get(int index) const override {
        const QStringList lines = Read();
        if (index < 0 || index >= lines.size()) IndexError(index);
        return S(lines[index]);
    }
    // Splits the whole text on every call.
    int GetCount() const override { return static_cast<int>(Read().size()); }
    void Put(int index, const std::string& s) override {
        QStringList lines = Read();
        if (index < 0 || index >= lines.size()) IndexError(index);
        lines[index] = Q(s);
        Write(lines);
    }

private:
    QStringList Read() const {
        const QString text = edit_->Text();
        // An empty text has no lines, not one empty line.
        if (text.isEmpty()) return {};
        QStringList lines = text.split('\n');
        // Only one trailing empty part is dropped: "a\nb\n" gives 2 lines (a, b), and "a\n\n"
        // gives 2 lines (a, empty).
        if (lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    // The lines are joined without a final break, so a and b are written as "a\nb".
    void Write(const QStringList& lines) { edit_->SetText(lines.join('\n')); }

    vcl::detail::MemoEdit* edit_;
};

// Items of a list widget or a combo box.
template <class Widget> class ItemStrings : public TStrings {
public:
    explicit ItemStrings(Widget* widget) : widget_(widget) {}

    // Bounds are checked against the widget's own count before it is touched; Insert also accepts
    // index == count, to append.
    void Insert(int index, const std::string& s) override {
        if (index < 0 || index > GetCount()) IndexError(index);
        InsertItem(index, Q(s));
    }
    void Delete(int index) override {
        if (index < 0 || index >= GetCount()) IndexError(index);
        RemoveItem(index);
    }
    void Clear() override { widget_->clear(); }

protected:
    std::string Get(int index) const override {
        if (index < 0 || index >= GetCount()) IndexError(index);
        return S(ItemText(index));
    }
    int GetCount() const override { return widget_->count(); }
    void Put(int index, const std::string& s) override {
        if (index < 0 || index >= GetCount()) IndexError(index);
        SetItem(index, Q(s));
    }

private:
    void InsertItem(int index, const QString& s);
    void RemoveItem(int index);
    QString ItemText(int index) const;
    void SetItem(int index, const QString& s);

    Widget* widget_;
};

template <> void ItemStrings<QListWidget>::InsertItem(int index, const QString& s) { widget_->insertItem(index, s); }
// takeItem hands the item back to the caller, and deleting it frees it.
template <> void ItemStrings<QListWidget>::RemoveItem(int index) { delete widget_->takeItem(index); }
// The index is already checked, so item() is non-null here.
template <> QString ItemStrings<QListWidget>::ItemText(int index) const { return widget_->item(index)->text(); }
template <> void ItemStrings<QListWidget>::SetItem(int index, const QString& s) { widget_->item(index)->setText(s); }

template <> void ItemStrings<QComboBox>::InsertItem(int index, const QString& s) { widget_->insertItem(index, s); }
template <> void ItemStrings<QComboBox>::RemoveItem(int index) { widget_->removeItem(index); }
template <> QString ItemStrings<QComboBox>::ItemText(int index) const { return widget_->itemText(index); }
template <> void ItemStrings<QComboBox>::SetItem(int index, const QString& s) { widget_->setItemText(index, s); }

// "&Sair" shows as "Sair"; "&&" as "&".
QString WithoutAccelerator(const std::string& caption) {
    QString result;
    const QString text = Q(caption);
    for (int i = 0; i < text.size(); ++i) {
        // '&' followed by a character skips to that character, so "&&x" becomes "&x". A '&' at the
        // very end is dropped, so "A&" becomes "A".
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        else if (text[i] == '&') continue;
        result += text[i];
    }
    return result;
}

// What a text measures in a font: the font's own equality leaves out the
// resolution it is measured at.
struct TextMeasure {
    // Holds everything that decides the measured box; operator== compares all five fields.
    QFont font;
    int dpi, width, flags;
    QString text;

    bool operator==(const TextMeasure&) const = default;
};

size_t qHash(const TextMeasure& measure, size_t seed = 0) {
    // Hashes the same five fields that operator== compares, so measures that compare equal also
    // hash equally, as QHash needs.
    return qHashMulti(seed, measure.font, measure.dpi, measure.width, measure.flags, measure.text);
}

// Shaping a caption costs more than all else a label does, and a form's
// captions come back each time it opens; the sizes are kept by what decides
// them, a bounded number of them.
QRect TextBox(const QLabel& label, int width, int flags) {
    // One cache shared by every label in the process.
    static QHash<TextMeasure, QRect> measured;
    TextMeasure measure{label.font(), label.logicalDpiY(), width, flags, label.text()};
    if (const auto at = measured.constFind(measure); at != measured.cend()) return *at;
    // At 4096 entries the whole cache is emptied, not trimmed, and filling starts over.
    if (measured.size() >= 4096) measured.clear();
    // The height of 2000 only bounds the layout area; the box returned is the text's own.
    const QRect box = label.fontMetrics().boundingRect(0, 0, width, 2000, flags, label.text());
    measured.insert(std::move(measure), box);
    return box;
}

// QLabel's size hint for its one-line plain text, measured once: the hint
// measures the text three times, for the minimum size too. A label of ours
// has no frame, margin, indent, picture or buddy. Without text, the hint
// (cheap then) also depends on whether the label ever had any.
QSize OneLineTextSize(QLabel& label) {
    // Without text, the widget's own hint is used.
    if (label.text().isEmpty()) return label.sizeHint();
    // Polishing first makes the margins and the font those the style will apply.
    label.ensurePolished();
    const QMargins margins = label.contentsMargins();
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    const Qt::LayoutDirection direction = label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // visualAlignment turns leading and trailing into left and right for the text's direction. The
    // centring flags are cleared, so labels that differ only by them share one cache entry.
    const int flags = QStyle::visualAlignment(direction, label.alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    // The width passed leaves room for the margins inside 2000. The margins are added back, and
    // the result is never below the label's minimum size.
    return (TextBox(label, 2000 - extra.width(), flags).size() + extra).expandedTo(label.minimumSize());
}

void SetBaseColor(QWidget* widget, TColor color) {
    // Only the Base role changes, the one edits and lists fill their text area with; the other
    // roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, vcl::detail::ToQColor(color));
    widget->setPalette(palette);
}

}  // namespace

// -------------------------------------------------------------------- TLabel

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner, new QLabel), label_(static_cast<QLabel*>(Widget())) {
    // Plain text, so characters such as '<' show as they are, not as markup.
    label_->setTextFormat(Qt::PlainText);
    // These bounds hold until AutoSize resizes the label to its caption.
    SetBounds(0, 0, 65, 13);
}

std::string TLabel::GetText() const { return caption_; }

void TLabel::SetTextValue(const std::string& value) {
    caption_ = value;
    // caption_ keeps the '&' marks for GetText; the widget shows the text without them.
    label_->setText(WithoutAccelerator(value));
    Resize();
}

void TLabel::SetAutoSize(bool value) {
    autoSize_ = value;
    Resize();
}

void TLabel::SetAlignment(TAlignment value) {
    alignment_ = value;
    const Qt::Alignment horizontal = value == taRightJustify ? Qt::AlignRight
                                     : value == taCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    // The text always stays at the top, whatever the horizontal alignment.
    label_->setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetWordWrap(bool value) {
    wordWrap_ = value;
    label_->setWordWrap(value);
    Resize();
}

void TLabel::SetTransparent(bool value) {
    transparent_ = value;
    ApplyColor();
}

void TLabel::ApplyFont() {
    TGraphicControl::ApplyFont();
    Resize();
}

void TLabel::ApplyColor() {
    // Transparent turns the background fill off so the parent shows through; otherwise the base
    // class paints Color.
    if (transparent_) label_->setAutoFillBackground(false);
    else TGraphicControl::ApplyColor();
}

void TLabel::Resize() {
    if (!autoSize_) return;
    // With word wrap, the width stays and the height is what the text needs at that width;
    // otherwise both come from the one-line text. With AutoSize off, the bounds stay as set.
    const QSize size = wordWrap_ ? QSize(Width(), label_->heightForWidth(Width())) : OneLineTextSize(*label_);
    SetBounds(Left(), Top(), size.width(), size.height());
}

// --------------------------------------------------------------- TCustomEdit

TCustomEdit::TCustomEdit(TComponent* AOwner)
    : TWinControl(AOwner, new vcl::detail::EditWidget(*this)), edit_(static_cast<QLineEdit*>(Widget())) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
    // textEdited is raised only by the user's edits, not by setText. The cased text is therefore
    // set without recursion, and the caret is restored because setText moves it to the end.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) {
        vcl::Guarded(this, [&] {
            modified_ = true;
            const QString cased = charCase_ == ecUpperCase   ? text.toUpper()
                                  : charCase_ == ecLowerCase ? text.toLower()
                                                             : text;
            if (cased != text) {
                const int cursor = edit_->cursorPosition();
                edit_->setText(cased);
                edit_->setCursorPosition(cursor);
            }
        });
    });
    // textChanged comes for typed and set text alike. When casing changes a typed text, setting
    // the cased text raises it again, so Change runs twice for that edit.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { vcl::Guarded(this, [this] { Change(); }); });
}

std::string TCustomEdit::GetText() const { return S(edit_->text()); }

void TCustomEdit::SetTextValue(const std::string& value) {
    edit_->setText(Q(value));
    // Cleared after setText; setText does not raise textEdited, so nothing sets modified_ again.
    modified_ = false;
}

void TCustomEdit::SetReadOnly(bool value) {
    readOnly_ = value;
    edit_->setReadOnly(value);
}

// Qt puts the text back on each change of the limit, the caret at its end.
void TCustomEdit::SetMaxLength(int value) {
    if (value == maxLength_) return;
    maxLength_ = value;
    // A limit of 0 or below gives the widget a limit of 32767.
    edit_->setMaxLength(value > 0 ? value : 32767);
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
    charCase_ = value;
    // The current text is converted at once through setText, so Change runs but Modified stays as
    // it was. ecNormal leaves the text unchanged.
    if (value == ecUpperCase) edit_->setText(edit_->text().toUpper());
    else if (value == ecLowerCase) edit_->setText(edit_->text().toLower());
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
    borderStyle_ = value;
    edit_->setFrame(value != bsNone);
}

void TCustomEdit::SetAlignment(TAlignment value) {
    alignment_ = value;
    const Qt::Alignment horizontal = value == taRightJustify ? Qt::AlignRight
                                     : value == taCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    edit_->setAlignment(horizontal | Qt::AlignVCenter);
}

void TCustomEdit::SelectAll() { edit_->selectAll(); }
int TCustomEdit::SelStart() const {
    // Without a selection, this is the caret position.
    return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
}
int TCustomEdit::SelLength() const { return static_cast<int>(edit_->selectedText().size()); }
void TCustomEdit::SetSelStart(int value) { edit_->setCursorPosition(value); }
// With a selection, SelStart is its start, so the selection restarts there with the new length.
void TCustomEdit::SetSelLength(int value) { edit_->setSelection(SelStart(), value); }

// Qt's line edit keeps two pixels beside its text margins.
int TCustomEdit::TextMarginLeft() const { return edit_->textMargins().left() + 2; }

void TCustomEdit::ApplyColor() { SetBaseColor(edit_, Color()); }

void TCustomEdit::Change() {
    // Does nothing when no handler is assigned.
    if (OnChange) OnChange(this);
}

// --------------------------------------------------------------- TCustomMemo

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TWinControl(AOwner, new vcl::detail::MemoEdit),
      edit_(static_cast<vcl::detail::MemoEdit*>(Widget())),
      lines_(std::make_unique<MemoLines>(edit_)) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
    // Tab moves the focus on instead of typing a tab.
    edit_->setTabChangesFocus(true);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Also raised by SetText, so SetTextValue sets modified_ to true here and clears it just
    // after.
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
        vcl::Guarded(this, [this] {
            modified_ = true;
            Change();
        });
    });
}

int TCustomMemo::MaxLength() const { return edit_->MaxLength(); }
void TCustomMemo::SetMaxLength(int value) { edit_->SetMaxLength(value); }

TCustomMemo::~TCustomMemo() = default;

// "a\nb" is returned as "a\r\nb".
std::string TCustomMemo::GetText() const { return S(edit_->Text().replace('\n', QStringLiteral("\r\n"))); }

void TCustomMemo::SetTextValue(const std::string& value) {
    QString text = Q(value);
    // CR LF is replaced before a lone CR; in the other order every CR LF would become two breaks.
    // "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    edit_->SetText(text);
    modified_ = false;
}

void TCustomMemo::SetReadOnly(bool value) {
    readOnly_ = value;
    edit_->setReadOnly(value);
}

void TCustomMemo::SetWordWrap(bool value) {
    wordWrap_ = value;
    edit_->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
    scrollBars_ = value;
    const bool vertical = value == ssVertical || value == ssBoth;
    const bool horizontal = value == ssHorizontal || value == ssBoth;
    // The vertical bar is never off: ssNone and ssHorizontal leave it as needed. The horizontal
    // bar shows only when asked for.
    edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TCustomMemo::SetBorderStyle(TBorderStyle value) {
    borderStyle_ = value;
    edit_->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TCustomMemo::SelectAll() { edit_->selectAll(); }

// The cursor's document positions go through TextPosition; the setters below map back through
// DocumentPosition.
int TCustomMemo::SelStart() const { return edit_->TextPosition(edit_->textCursor().selectionStart()); }
int TCustomMemo::SelLength() const {
    const QTextCursor cursor = edit_->textCursor();
    // The difference of the two converted ends, not of the raw document positions.
    return edit_->TextPosition(cursor.selectionEnd()) - edit_->TextPosition(cursor.selectionStart());
}
void TCustomMemo::SetSelStart(int value) {
    QTextCursor cursor = edit_->textCursor();
    cursor.setPosition(edit_->DocumentPosition(value));
    edit_->setTextCursor(cursor);
}
void TCustomMemo::SetSelLength(int value) {
    QTextCursor cursor = edit_->textCursor();
    // The start is read before the cursor moves. The anchor stays there, and KeepAnchor extends
    // the selection to start + value.
    const int start = SelStart();
    cursor.setPosition(edit_->DocumentPosition(start));
    cursor.setPosition(edit_->DocumentPosition(start + value), QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
}
void TCustomMemo::SetSelText(const std::string& value) {
    QString text = Q(value);
    // Line breaks are brought to '\n' the same way as in SetTextValue before the insert.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    edit_->Insert(text);
}

void TCustomMemo::ApplyColor() { SetBaseColor(edit_, Color()); }

void TCustomMemo::Change() {
    if (OnChange) OnChange(this);
}

// ------------------------------------------------------------------- TButton

TButton::TButton(TComponent* AOwner)
    : TWinControl(AOwner, new QPushButton), button_(static_cast<QPushButton*>(Widget())) {
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { vcl::Guarded(this, [this] { Click(); }); });
}

std::string TButton::GetText() const { return S(button_->text()); }
void TButton::SetTextValue(const std::string& value) { button_->setText(Q(value)); }

void TButton::Click() {
    // The form's ModalResult is set before the base Click runs, even when it is 0, so handlers
    // already see it.
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
    TWinControl::Click();
}

// ----------------------------------------------------------- TCustomCheckBox

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner)
    : TWinControl(AOwner, new QCheckBox), box_(static_cast<QCheckBox*>(Widget())) {
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
    // stateChanged also comes for SetState, so a set state reaches Toggled and Click too.
    QObject::connect(box_, &QCheckBox::stateChanged, box_, [this] { vcl::Guarded(this, [this] { Toggled(); }); });
}

TCheckBoxState TCustomCheckBox::State() const {
    switch (box_->checkState()) {
        case Qt::Checked: return cbChecked;
        case Qt::PartiallyChecked: return cbGrayed;
        default: return cbUnchecked;
    }
}

void TCustomCheckBox::SetState(TCheckBoxState value) {
    // Setting the grayed state through Qt also makes the box tristate, so AllowGrayed is true
    // afterwards.
    box_->setCheckState(value == cbChecked ? Qt::Checked : value == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

bool TCustomCheckBox::AllowGrayed() const { return box_->isTristate(); }

std::string TCustomCheckBox::GetText() const { return S(box_->text()); }
void TCustomCheckBox::SetTextValue(const std::string& value) { box_->setText(Q(value)); }

void TCustomCheckBox::Toggled() { Click(); }

// -------------------------------------------------------------- TRadioButton

TRadioButton::TRadioButton(TComponent* AOwner)
    : TWinControl(AOwner, new QRadioButton), radio_(static_cast<QRadioButton*>(Widget())) {
    SetTabStop(true);
    SetBounds(0, 0, 113, 17);
    // toggled comes for the button turned off as well; only the newly checked button calls Click.
    QObject::connect(radio_, &QRadioButton::toggled, radio_, [this](bool checked) {
        if (checked) vcl::Guarded(this, [this] { Click(); });
    });
}

bool TRadioButton::Checked() const { return radio_->isChecked(); }
void TRadioButton::SetChecked(bool value) { radio_->setChecked(value); }
std::string TRadioButton::GetText() const { return S(radio_->text()); }
void TRadioButton::SetTextValue(const std::string& value) { radio_->setText(Q(value)); }

// ------------------------------------------------------------------ TListBox

TListBox::TListBox(TComponent* AOwner)
    : TWinControl(AOwner, new QListWidget),
      list_(static_cast<QListWidget*>(Widget())),
      items_(std::make_unique<ItemStrings<QListWidget>>(list_)) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    // currentRowChanged also comes for SetItemIndex and for row changes caused by item edits, so
    // Click runs then too.
    QObject::connect(list_, &QListWidget::currentRowChanged, list_,
                     [this] { vcl::Guarded(this, [this] { Click(); }); });
}

TListBox::~TListBox() = default;

int TListBox::ItemIndex() const { return list_->currentRow(); }
void TListBox::SetItemIndex(int value) { list_->setCurrentRow(value); }
// Without a current row the text is empty.
std::string TListBox::GetText() const { return ItemIndex() >= 0 ? items_->Strings(ItemIndex()) : std::string(); }
void TListBox::ApplyColor() { SetBaseColor(list_, Color()); }

// ----------------------------------------------------------- TCustomComboBox

TCustomComboBox::TCustomComboBox(TComponent* AOwner, TComboBoxStyle style)
    : TWinControl(AOwner, new vcl::detail::ComboWidget),
      combo_(static_cast<vcl::detail::ComboWidget*>(Widget())),
      items_(std::make_unique<ItemStrings<QComboBox>>(combo_)) {
    SetTabStop(true);
    SetBounds(0, 0, 145, 21);
    SetStyle(style);
    // activated comes only when the user picks an item, not for SetItemIndex.
    QObject::connect(combo_, &QComboBox::activated, combo_, [this] { vcl::Guarded(this, [this] { Change(); }); });
}

TCustomComboBox::~TCustomComboBox() = default;

int TCustomComboBox::ItemIndex() const { return combo_->currentIndex(); }
void TCustomComboBox::SetItemIndex(int value) { combo_->setCurrentIndex(value); }

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
    style_ = value;
    // Making the box editable gives it a line edit, and a list-only box has none. connectedEdit_
    // keeps a line edit from being connected twice. A new one gets the current ReadOnly and its
    // own connection.
    combo_->setEditable(value == csDropDown);
    QLineEdit* edit = combo_->lineEdit();
    if (edit && edit != connectedEdit_) {
        connectedEdit_ = edit;
        edit->setReadOnly(readOnly_);
        QObject::connect(edit, &QLineEdit::textEdited, combo_, [this] { vcl::Guarded(this, [this] { Change(); }); });
    }
    // The line edit, if any, is coloured too.
    ApplyColor();
}

void TCustomComboBox::SetReadOnly(bool value) {
    readOnly_ = value;
    combo_->readOnly = value;
    // The line edit is made read-only as well, since the widget flag alone does not stop typing in
    // it.
    if (QLineEdit* edit = combo_->lineEdit()) edit->setReadOnly(value);
}

void TCustomComboBox::SetDropDownCount(int value) { combo_->setMaxVisibleItems(value); }

std::string TCustomComboBox::GetText() const { return S(combo_->currentText()); }

void TCustomComboBox::SetTextValue(const std::string& value) {
    // An editable box shows the text as given. A list-only box selects the matching item; findText
    // returns -1 when there is none, which leaves no item selected.
    if (combo_->isEditable()) combo_->setEditText(Q(value));
    else combo_->setCurrentIndex(combo_->findText(Q(value)));
}

void TCustomComboBox::ApplyColor() {
    SetBaseColor(combo_, Color());
    // The line edit is a widget of its own and needs its own Base colour.
    if (QLineEdit* edit = combo_->lineEdit()) SetBaseColor(edit, Color());
}

void TCustomComboBox::Change() {
    if (OnChange) OnChange(this);
}

// ----------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner, new QGroupBox), box_(static_cast<QGroupBox*>(Widget())) {
    // The group box takes no focus, so Tab passes over it to its children.
    Widget()->setFocusPolicy(Qt::NoFocus);
    SetBounds(0, 0, 185, 105);
}

std::string TGroupBox::GetText() const { return S(box_->title()); }
void TGroupBox::SetTextValue(const std::string& value) { box_->setTitle(Q(value)); }
