// The first engine's layout: bands measured and placed on pages, the group
// breaks, a band's visible sub-report, and the printables emitted as page
// items.

#include "platform/report/ppEngine.h"
#include "platform/report/ppText.h"
#include "platform/vcl/QtBridge.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace ppengine {
namespace {

// One printable of a band as printed for the current row, placed relative
// to the band's top. Text blocks hold their lines; a stretching memo's block
// is as high as its lines.
struct Block {
    const TppComponent* component = nullptr;
    double top = 0;
    double height = 0;
    bool splittable = false;  // a stretching memo: may continue on the next page
    std::vector<std::string> lines;
};

// A band, or a part of one, as it prints for the current row; left is its
// place across the printable area.
struct MeasuredBand {
    std::vector<Block> blocks;
    double height = 0;
    double left = 0;
};

constexpr double kMmPerScreenPixel = 25.4 / 96;

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

Block Measure(const TppComponent& component) {
    Block block{&component, component.Top(), component.Height(), false, {}};
    const auto* text = dynamic_cast<const TppTextComponent*>(&component);
    if (!text || dynamic_cast<const TmyDBCheckBox*>(text)) return block;
    const auto* memo = dynamic_cast<const TppDBMemo*>(text);
    if (!memo) {
        block.lines.push_back(FirstLine(text->PrintText()));
        return block;
    }
    const TextMetrics metrics(memo->Font());
    block.lines = metrics.Wrap(memo->PrintText(), memo->Width());
    if (memo->Stretch()) {
        block.splittable = true;
        block.height = std::max(memo->Height(), metrics.LineSpacing() * static_cast<double>(block.lines.size()));
        return block;
    }
    const auto fitting = static_cast<std::size_t>(std::max(1.0, std::floor(memo->Height() / metrics.LineSpacing())));
    if (block.lines.size() > fitting) block.lines.resize(fitting);
    return block;
}

std::vector<const TppComponent*> VisiblePrintables(const TppBand& band) {
    std::vector<const TppComponent*> printables;
    for (int i = 0; i < band.ComponentCount(); ++i) {
        const auto* component = dynamic_cast<const TppComponent*>(band.Components(i));
        if (component && component->Visible()) printables.push_back(component);
    }
    return printables;
}

// The printables given, shifted up by shift, in a band at least minHeight
// high (as high as they need when dynamic).
MeasuredBand MeasureBlocks(const std::vector<const TppComponent*>& printables, double shift, double minHeight,
                           bool dynamic, double left) {
    MeasuredBand measured{{}, minHeight, left};
    for (const TppComponent* component : printables) {
        Block block = Measure(*component);
        block.top = std::max(0.0, block.top - shift);
        if (dynamic) measured.height = std::max(measured.height, block.top + block.height);
        measured.blocks.push_back(std::move(block));
    }
    return measured;
}

void RunBeforePrint(TppBand& band) {
    if (band.BeforePrint) band.BeforePrint(&band);
}

TppSubReport* VisibleSubReport(const TppBand& band) {
    for (int i = 0; i < band.ComponentCount(); ++i) {
        auto* subReport = dynamic_cast<TppSubReport*>(band.Components(i));
        if (subReport && subReport->Visible()) return subReport;
    }
    return nullptr;
}

// The band as it prints for the current row, in parts that go one under the
// other: a band with a visible subreport prints what lies above the
// subreport, then the child's title and one detail per child row, then what
// lies below.
std::vector<MeasuredBand> MeasureParts(TppBand& band, double left) {
    RunBeforePrint(band);
    const bool dynamic = band.PrintHeight() == phDynamic;
    TppSubReport* subReport = VisibleSubReport(band);
    if (!subReport) return {MeasureBlocks(VisiblePrintables(band), 0, band.Height(), dynamic, left)};

    std::vector<const TppComponent*> above;
    std::vector<const TppComponent*> below;
    for (const TppComponent* component : VisiblePrintables(band)) {
        if (component == subReport) continue;
        (component->Top() < subReport->Top() ? above : below).push_back(component);
    }
    std::vector<MeasuredBand> parts{MeasureBlocks(above, 0, subReport->Top(), dynamic, left)};
    TppChildReport& child = *subReport->Report();
    const double childLeft = left + subReport->Left();
    for (MeasuredBand& title : MeasureParts(*child.TitleBand(), childLeft)) parts.push_back(std::move(title));
    if (TppBDEPipeline* pipeline = child.DataPipeline()) {
        for (pipeline->First(); !pipeline->Eof(); pipeline->Next()) {
            for (MeasuredBand& detail : MeasureParts(*child.DetailBand(), childLeft))
                parts.push_back(std::move(detail));
        }
    }
    const double subReportBottom = subReport->Top() + subReport->Height();
    const double rest = band.Height() - subReportBottom;
    if (!below.empty() || rest > 0)
        parts.push_back(MeasureBlocks(below, subReportBottom, std::max(0.0, rest), dynamic, left));
    return parts;
}

bool IsAutoSized(const TppTextComponent& text) {
    const auto* label = dynamic_cast<const TppLabel*>(&text);
    return label && label->AutoSize();
}

std::uint32_t RgbOf(TColor color) { return vcl::detail::ToQColor(color).rgb() & 0xFFFFFFu; }

// A text whose words are known only when the pages are counted.
struct PendingText {
    std::size_t page = 0;
    std::size_t run = 0;
    const TppSystemVariable* variable = nullptr;
    double boxLeft = 0;
};

struct EmitPlace {
    Page& page;
    double originX;
    double originY;
    std::vector<PendingText>& pending;
    std::size_t pageIndex;
};

void EmitText(const EmitPlace& at, const TppTextComponent& text, const Block& block) {
    const TextMetrics metrics(text.Font());
    const Box clip{at.originX + text.Left(), at.originY + block.top, text.Width(),
                   std::max(block.height, metrics.LineSpacing())};
    if (const auto* variable = dynamic_cast<const TppSystemVariable*>(&text))
        at.pending.push_back({at.pageIndex, at.page.texts.size(), variable, at.originX + text.Left()});
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const double lineTop = block.top + metrics.LineSpacing() * static_cast<double>(i);
        TextRun run;
        run.x = at.originX + AlignedLeft(text.Alignment(), text.Left(), text.Width(), metrics.Width(block.lines[i]));
        run.baseline = at.originY + lineTop + metrics.Ascent();
        run.text = block.lines[i];
        run.font = text.Font();
        run.clipped = !IsAutoSized(text);
        run.clip = clip;
        at.page.texts.push_back(std::move(run));
    }
}

void EmitLine(const EmitPlace& at, const TppLine& line, double top) {
    const double left = at.originX + line.Left();
    top += at.originY;
    const double right = left + line.Width();
    const double bottom = top + line.Height();
    Rule rule{left, top, right, top, line.Weight()};
    switch (line.Position()) {
        case lpTop: break;
        case lpBottom: rule.y1 = rule.y2 = bottom; break;
        case lpLeft: rule = {left, top, left, bottom, line.Weight()}; break;
        case lpRight: rule = {right, top, right, bottom, line.Weight()}; break;
    }
    at.page.rules.push_back(rule);
}

void EmitImage(const EmitPlace& at, const TppImage& image, double top) {
    const TBitmap& bitmap = image.Picture().Bitmap();
    if (bitmap.Empty()) return;
    const QImage& picture = bitmap.Data().image;
    const Box box{at.originX + image.Left(), at.originY + top, image.Width(), image.Height()};
    if (image.Stretch()) {
        at.page.pictures.push_back({box, picture});
        return;
    }
    const int width = std::min(picture.width(), static_cast<int>(std::floor(box.width / kMmPerScreenPixel)));
    const int height = std::min(picture.height(), static_cast<int>(std::floor(box.height / kMmPerScreenPixel)));
    at.page.pictures.push_back({{box.left, box.top, width * kMmPerScreenPixel, height * kMmPerScreenPixel},
                                picture.copy(0, 0, width, height)});
}

void EmitCheckBox(const EmitPlace& at, const TmyDBCheckBox& box, double top) {
    const double side = std::min(box.Width(), box.Height());
    const double left = at.originX + box.Left() + (box.Width() - side) / 2;
    top = at.originY + top + (box.Height() - side) / 2;
    const double right = left + side;
    const double bottom = top + side;
    constexpr double kFrame = 0.75;
    at.page.rules.push_back({left, top, right, top, kFrame});
    at.page.rules.push_back({right, top, right, bottom, kFrame});
    at.page.rules.push_back({right, bottom, left, bottom, kFrame});
    at.page.rules.push_back({left, bottom, left, top, kFrame});
    if (!box.Checked()) return;
    constexpr double kTick = 1.25;
    at.page.rules.push_back({left + 0.2 * side, top + 0.55 * side, left + 0.42 * side, top + 0.78 * side, kTick});
    at.page.rules.push_back({left + 0.42 * side, top + 0.78 * side, left + 0.8 * side, top + 0.22 * side, kTick});
}

void Emit(const EmitPlace& at, const Block& block) {
    const TppComponent* component = block.component;
    if (const auto* checkBox = dynamic_cast<const TmyDBCheckBox*>(component)) EmitCheckBox(at, *checkBox, block.top);
    else if (const auto* text = dynamic_cast<const TppTextComponent*>(component)) EmitText(at, *text, block);
    else if (const auto* line = dynamic_cast<const TppLine*>(component)) EmitLine(at, *line, block.top);
    else if (const auto* shape = dynamic_cast<const TppShape*>(component))
        at.page.fills.push_back({{at.originX + shape->Left(), at.originY + block.top, shape->Width(), block.height},
                                 RgbOf(shape->BrushColor())});
    else if (const auto* image = dynamic_cast<const TppImage*>(component)) EmitImage(at, *image, block.top);
}

// Fills pages top to bottom: the header at the top of each page, the footer
// at its bottom, and between them the group and detail bands as long as
// they fit.
class PageBuilder {
public:
    PageBuilder(TppReport& report, Document& document)
        : report_(report),
          setup_(report.PrinterSetup()),
          document_(document),
          footerTop_(setup_.PageHeight() - setup_.MarginBottom - report.FooterBand()->Height()),
          printStarted_(Now()) {
        NewPage();
    }

    void PlaceBand(TppBand& band) {
        for (MeasuredBand& part : MeasureParts(band, 0)) {
            while (!Place(part)) {
            }
        }
    }

    void Finish() {
        CloseCurrentPage();
        const int pageCount = static_cast<int>(document_.pages.size());
        for (const PendingText& text : pending_) {
            TextRun& run = document_.pages[text.page].texts[text.run];
            run.text = text.variable->TextFor(static_cast<int>(text.page) + 1, pageCount, printStarted_);
            run.x = AlignedLeft(text.variable->Alignment(), text.boxLeft, text.variable->Width(),
                                TextMetrics(run.font).Width(run.text));
        }
    }

private:
    void NewPage() {
        if (!document_.pages.empty()) CloseCurrentPage();
        document_.pages.emplace_back();
        y_ = setup_.MarginTop;
        for (const MeasuredBand& header : MeasureParts(*report_.HeaderBand(), 0)) {
            EmitAll(header);
            y_ += header.height;
        }
        detailTop_ = y_;
    }

    void CloseCurrentPage() {
        const double y = y_;
        y_ = footerTop_;
        for (const MeasuredBand& footer : MeasureParts(*report_.FooterBand(), 0)) {
            EmitAll(footer);
            y_ += footer.height;
        }
        y_ = y;
    }

    Page& CurrentPage() { return document_.pages.back(); }
    bool PageIsFresh() const { return y_ == detailTop_; }

    EmitPlace At(const MeasuredBand& band) {
        return {CurrentPage(), setup_.MarginLeft + band.left, y_, pending_, document_.pages.size() - 1};
    }

    // Places the band, or as much of it as fits here, leaving in band what
    // continues on a new page; true when nothing is left.
    bool Place(MeasuredBand& band) {
        if (y_ + band.height <= footerTop_) {
            EmitAll(band);
            y_ += band.height;
            return true;
        }
        const double freshRoom = footerTop_ - detailTop_;
        if (band.height <= freshRoom || (!FixedPartsFit(band) && !PageIsFresh())) {
            NewPage();
            return false;
        }
        band = Split(band);
        if (band.blocks.empty()) {
            y_ = footerTop_;
            return true;
        }
        NewPage();
        return false;
    }

    bool FixedPartsFit(const MeasuredBand& band) const {
        return std::ranges::all_of(band.blocks,
                                   [&](const Block& b) { return b.splittable || y_ + b.top + b.height <= footerTop_; });
    }

    void EmitAll(const MeasuredBand& band) {
        const EmitPlace at = At(band);
        for (const Block& block : band.blocks) Emit(at, block);
    }

    // Emits what fits above the footer (at least one line of each memo on a
    // fresh page, so that every page makes progress) and returns the memos'
    // remaining lines as a band of their own.
    MeasuredBand Split(const MeasuredBand& band) {
        MeasuredBand rest{{}, 0, band.left};
        const EmitPlace at = At(band);
        for (const Block& block : band.blocks) {
            if (!block.splittable) {
                Emit(at, block);
                continue;
            }
            const auto* memo = static_cast<const TppDBMemo*>(block.component);
            const double lineSpacing = TextMetrics(memo->Font()).LineSpacing();
            const double room = footerTop_ - (y_ + block.top);
            std::size_t fitting = room > 0 ? static_cast<std::size_t>(std::floor(room / lineSpacing)) : 0;
            if (fitting == 0 && PageIsFresh()) fitting = 1;
            fitting = std::min(fitting, block.lines.size());

            Block here = block;
            here.lines.assign(block.lines.begin(), block.lines.begin() + static_cast<std::ptrdiff_t>(fitting));
            here.height = lineSpacing * static_cast<double>(fitting);
            Emit(at, here);

            if (fitting < block.lines.size()) {
                Block next = block;
                next.top = 0;
                next.lines.assign(block.lines.begin() + static_cast<std::ptrdiff_t>(fitting), block.lines.end());
                next.height = lineSpacing * static_cast<double>(next.lines.size());
                rest.height = std::max(rest.height, next.height);
                rest.blocks.push_back(std::move(next));
            }
        }
        return rest;
    }

    TppReport& report_;
    const TppPrinterSetup& setup_;
    Document& document_;
    const double footerTop_;
    const TDateTime printStarted_;
    double y_ = 0;
    double detailTop_ = 0;
    std::vector<PendingText> pending_;
};

// The rows with their group bands: when a group's break value changes, the
// footers of it and the groups inside it close the rows before, innermost
// first, and their headers open the rows after, outermost first.
void PlaceRows(TppReport& report, TppBDEPipeline& pipeline, PageBuilder& builder) {
    const std::vector<TppGroup*> groups = report.Groups();
    std::vector<std::string> breaks;
    auto placeFooters = [&](std::size_t from) {
        for (std::size_t g = groups.size(); g > from; --g) builder.PlaceBand(*groups[g - 1]->FooterBand());
    };
    for (pipeline.First(); !pipeline.Eof(); pipeline.Next()) {
        std::vector<std::string> values;
        for (const TppGroup* group : groups) values.push_back(pipeline.AsString(group->BreakName()));
        std::size_t changed = 0;
        if (!breaks.empty()) {
            while (changed < groups.size() && values[changed] == breaks[changed]) ++changed;
            placeFooters(changed);
        }
        for (std::size_t g = changed; g < groups.size(); ++g) builder.PlaceBand(*groups[g]->HeaderBand());
        breaks = std::move(values);
        builder.PlaceBand(*report.DetailBand());
    }
    if (!breaks.empty()) placeFooters(0);
}

}  // namespace

Document Generate(TppReport& report) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw Exception("A report needs the application's windowing system");
    const TppPrinterSetup& setup = report.PrinterSetup();
    Document document{setup.PaperWidth, setup.PaperHeight, setup.Orientation, setup.DocumentName, {}};
    PageBuilder builder(report, document);
    if (TppBDEPipeline* pipeline = report.DataPipeline()) PlaceRows(report, *pipeline, builder);
    else builder.PlaceBand(*report.DetailBand());
    builder.Finish();
    return document;
}

}  // namespace ppengine
