#pragma once

// The viewer of a report on a form: it shows the pages that its report
// generates into it (TppReport::PrintToDevices), one at a time, as a sheet
// on a desk inside a scroll box, with page navigation, zoom, a status text
// and printing through the printer device (ppReport.h).

#include "platform/report/PrintDestination.h"
#include "platform/report/ppReport.h"
#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/ScrollBox.h"

#include <memory>
#include <optional>
#include <string>

enum TppZoomSettingType { zsWholePage, zsPageWidth, zsPercentage };

class PLATFORM_API TppViewer : public TCustomControl, public TppDevice {
public:
    explicit TppViewer(TComponent* AOwner);
    ~TppViewer() override;

    // The report whose pages the viewer receives; nullptr detaches it.
    TppReport* Report() const { return report_; }
    void SetReport(TppReport* report);

    // Pixels of desk around the sheet.
    int DeadSpace() const { return deadSpace_; }
    void SetDeadSpace(int value);
    TColor PageColor() const { return pageColor_; }
    void SetPageColor(TColor value);

    // Page width unless set.
    TppZoomSettingType ZoomSetting() const { return zoomSetting_; }
    void SetZoomSetting(TppZoomSettingType value);
    // The scale of zsPercentage, 10 to 400 (100 unless set); setting it
    // chooses zsPercentage.
    int ZoomPercentage() const { return zoomPercentage_; }
    void SetZoomPercentage(int value);
    // The scale the sheet is shown at now, in percent of its real size.
    double CalculatedZoom() const;

    // Navigation stays within the pages; AbsolutePageNo is 0 without any.
    int AbsolutePageCount() const;
    int AbsolutePageNo() const { return pageNo_; }
    void GotoPage(int page);
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();

    // "Página 2 de 5"; empty before any pages arrived.
    const std::string& Status() const { return status_; }

    TScrollBox* ScrollBox() const { return scrollBox_; }

    // Sends the pages shown to the printer device; the report generates
    // them first when none arrived yet. The PDF written in the printer's
    // place, if any (PrintDestination.h), for the caller to tell.
    PrintedWhere Print();

    // A page change, pages arriving included, then its status change.
    TNotifyEvent OnPageChange;
    TNotifyEvent OnStatusChange;

    void ReceivePages(const ppengine::Document& pages) override;

protected:
    void AlignControls() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    class Sheet;

    void ShowPage(int page);
    void LayoutSheet();
    void SetStatus(const std::string& status);

    TppReport* report_ = nullptr;
    TScrollBox* scrollBox_;
    Sheet* sheet_;
    std::unique_ptr<ppengine::Document> pages_;
    int pageNo_ = 0;
    int deadSpace_ = 30;
    TColor pageColor_ = clWindow;
    TppZoomSettingType zoomSetting_ = zsPageWidth;
    int zoomPercentage_ = 100;
    std::string status_;
};
