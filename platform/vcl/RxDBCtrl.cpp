// The data-aware date edit: its drop-down calendar, the date shown and the
// typed text written into the field on exit.

#include "platform/vcl/RxDBCtrl.h"

#include "platform/vcl/QtBridge.h"
#include "platform/vcl/StandardTexts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

const QDate kDayZero(1899, 12, 30);

QDate ToQDate(TDateTime value) { return kDayZero.addDays(static_cast<qint64>(std::floor(value))); }
TDateTime FromQDate(const QDate& date) { return static_cast<TDateTime>(kDayZero.daysTo(date)); }

// A small arrow pointing down, as on a drop-down button.
QIcon DropDownIcon() {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    const QPointF arrow[] = {{2, 4}, {10, 4}, {6, 9}};
    painter.drawPolygon(arrow, 3);
    return QIcon(pixmap);
}

void DropDownCalendar(TWinControl& control, QLineEdit* edit, const std::function<bool(TDateTime&)>& current,
                      const std::function<void(TDateTime)>& picked) {
    if (edit->isReadOnly() || !edit->isEnabled()) return;
    auto* calendar = new QCalendarWidget(edit);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setGridVisible(true);
    TDateTime date = 0;
    if (current(date)) calendar->setSelectedDate(ToQDate(date));
    QObject::connect(calendar, &QCalendarWidget::clicked, calendar, [&control, calendar, picked](const QDate& day) {
        calendar->close();
        vcl::Guarded(&control, [&] { picked(FromQDate(day)); });
    });
    calendar->move(edit->mapToGlobal(QPoint(0, edit->height())));
    calendar->show();
}

}  // namespace

TDateTime vcl::TypedDate(const std::string& text, const TFormatSettings& settings) {
    TDateTime date = 0;
    if (TryStrToDate(text, date, settings)) return date;
    std::string message = StandardText("'%s' is not a valid date.");
    message.replace(message.find("%s"), 2, text);
    throw EConvertError(message);
}

QAction* vcl::AddCalendarButton(TWinControl& control, QLineEdit* edit, std::function<bool(TDateTime&)> current,
                                std::function<void(TDateTime)> picked) {
    QAction* button = edit->addAction(DropDownIcon(), QLineEdit::TrailingPosition);
    QObject::connect(button, &QAction::triggered, edit,
                     [&control, edit, current, picked] { DropDownCalendar(control, edit, current, picked); });
    return button;
}

TDBDateEdit::TDBDateEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
    calendarButton_ = vcl::AddCalendarButton(
        *this, LineEdit(), [this](TDateTime& date) { return TryStrToDate(Trim(Text()), date, Settings()); },
        [this](TDateTime date) { SetText(DateToStr(date, Settings())); });
}

const TFormatSettings& TDBDateEdit::Settings() const {
    static const TFormatSettings brazilian = TFormatSettings::Brazilian();
    return Field() ? Field()->DataSet()->FormatSettings() : brazilian;
}

void TDBDateEdit::Change() {
    UserChanged();
    TCustomEdit::Change();
}

void TDBDateEdit::LoadFromField() {
    TField* field = Field();
    SetText(!field || field->IsNull() ? std::string() : DateToStr(field->AsDateTime(), Settings()));
}

void TDBDateEdit::SaveToField() {
    const std::string text = Trim(Text());
    if (text.empty()) Field()->Clear();
    else Field()->SetAsDateTime(vcl::TypedDate(text, Settings()));
}

void TDBDateEdit::DoExit() {
    try {
        UpdateRecord();
    } catch (...) {
        SelectAll();
        throw;
    }
    TCustomEdit::DoExit();
}
