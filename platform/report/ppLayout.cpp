#include "platform/report/ppEngine.h"
#include "platform/report/ppText.h"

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
    bool splittable = false;   // a stretching memo: may continue on the next page
    std::vector<std::string> lines;
};

struct MeasuredBand {
    std::vector<Block> blocks;
    double height = 0;
};

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

Block Measure(const TppComponent& component)
{
    Block block{&component, component.Top(), component.Height(), false, {}};
    const auto* text = dynamic_cast<const TppTextComponent*>(&component);
    if (!text)
        return block;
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
    if (block.lines.size() > fitting)
        block.lines.resize(fitting);
    return block;
}

MeasuredBand Measure(const TppBand& band)
{
    MeasuredBand measured;
    measured.height = band.Height();
    for (int i = 0; i < band.ComponentCount(); ++i) {
        const auto* component = dynamic_cast<const TppComponent*>(band.Components(i));
        if (!component || !component->Visible())
            continue;
        measured.blocks.push_back(Measure(*component));
        if (band.PrintHeight() == phDynamic)
            measured.height = std::max(measured.height, measured.blocks.back().top + measured.blocks.back().height);
    }
    return measured;
}

bool IsAutoSized(const TppTextComponent& text)
{
    const auto* label = dynamic_cast<const TppLabel*>(&text);
    return label && label->AutoSize();
}

void EmitText(Page& page, const TppTextComponent& text, const Block& block, double originX, double originY)
{
    const TextMetrics metrics(text.Font());
    const Box clip{originX + text.Left(), originY + block.top, text.Width(),
                   std::max(block.height, metrics.LineSpacing())};
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const double lineTop = block.top + metrics.LineSpacing() * static_cast<double>(i);
        TextRun run;
        run.x = originX + AlignedLeft(text.Alignment(), text.Left(), text.Width(), metrics.Width(block.lines[i]));
        run.baseline = originY + lineTop + metrics.Ascent();
        run.text = block.lines[i];
        run.font = text.Font();
        run.clipped = !IsAutoSized(text);
        run.clip = clip;
        page.texts.push_back(std::move(run));
    }
}

void EmitLine(Page& page, const TppLine& line, double originX, double originY)
{
    const double left = originX + line.Left();
    const double top = originY + line.Top();
    const double right = left + line.Width();
    const double bottom = top + line.Height();
    Rule rule{left, top, right, top, line.Weight()};
    switch (line.Position()) {
    case lpTop:
        break;
    case lpBottom:
        rule.y1 = rule.y2 = bottom;
        break;
    case lpLeft:
        rule = {left, top, left, bottom, line.Weight()};
        break;
    case lpRight:
        rule = {right, top, right, bottom, line.Weight()};
        break;
    }
    page.rules.push_back(rule);
}

void Emit(Page& page, const Block& block, double originX, double originY)
{
    if (const auto* text = dynamic_cast<const TppTextComponent*>(block.component))
        EmitText(page, *text, block, originX, originY);
    else if (const auto* line = dynamic_cast<const TppLine*>(block.component))
        EmitLine(page, *line, originX, originY);
}

// Fills pages top to bottom: the header at the top of each page, then the
// detail bands as long as they fit.
class PageBuilder {
public:
    PageBuilder(const TppReport& report, Document& document)
        : report_(report), setup_(report.PrinterSetup()), document_(document),
          bottom_(setup_.PageHeight() - setup_.MarginBottom)
    {
        NewPage();
    }

    void PlaceDetail()
    {
        MeasuredBand band = Measure(*report_.DetailBand());
        while (!Place(band)) {
        }
    }

private:
    void NewPage()
    {
        document_.pages.emplace_back();
        y_ = setup_.MarginTop;
        const MeasuredBand header = Measure(*report_.HeaderBand());
        for (const Block& block : header.blocks)
            Emit(CurrentPage(), block, setup_.MarginLeft, y_);
        y_ += header.height;
        detailTop_ = y_;
    }

    Page& CurrentPage() { return document_.pages.back(); }
    bool PageIsFresh() const { return y_ == detailTop_; }

    // Places the band, or as much of it as fits here, leaving in band what
    // continues on a new page; true when nothing is left.
    bool Place(MeasuredBand& band)
    {
        if (y_ + band.height <= bottom_) {
            EmitAll(band);
            y_ += band.height;
            return true;
        }
        const double freshRoom = bottom_ - detailTop_;
        if (band.height <= freshRoom || (!FixedPartsFit(band) && !PageIsFresh())) {
            NewPage();
            return false;
        }
        band = Split(band);
        if (band.blocks.empty()) {
            y_ = bottom_;
            return true;
        }
        NewPage();
        return false;
    }

    bool FixedPartsFit(const MeasuredBand& band) const
    {
        return std::ranges::all_of(band.blocks, [&](const Block& b) {
            return b.splittable || y_ + b.top + b.height <= bottom_;
        });
    }

    void EmitAll(const MeasuredBand& band)
    {
        for (const Block& block : band.blocks)
            Emit(CurrentPage(), block, setup_.MarginLeft, y_);
    }

    // Emits what fits above the bottom margin (at least one line of each
    // memo on a fresh page, so that every page makes progress) and returns
    // the memos' remaining lines as a band of their own.
    MeasuredBand Split(const MeasuredBand& band)
    {
        MeasuredBand rest;
        for (const Block& block : band.blocks) {
            if (!block.splittable) {
                Emit(CurrentPage(), block, setup_.MarginLeft, y_);
                continue;
            }
            const auto* memo = static_cast<const TppDBMemo*>(block.component);
            const double lineSpacing = TextMetrics(memo->Font()).LineSpacing();
            const double room = bottom_ - (y_ + block.top);
            std::size_t fitting = room > 0 ? static_cast<std::size_t>(std::floor(room / lineSpacing)) : 0;
            if (fitting == 0 && PageIsFresh())
                fitting = 1;
            fitting = std::min(fitting, block.lines.size());

            Block here = block;
            here.lines.assign(block.lines.begin(), block.lines.begin() + static_cast<std::ptrdiff_t>(fitting));
            here.height = lineSpacing * static_cast<double>(fitting);
            Emit(CurrentPage(), here, setup_.MarginLeft, y_);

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

    const TppReport& report_;
    const TppPrinterSetup& setup_;
    Document& document_;
    const double bottom_;
    double y_ = 0;
    double detailTop_ = 0;
};

} // namespace

Document Generate(const TppReport& report)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw Exception("A report needs the application's windowing system");
    const TppPrinterSetup& setup = report.PrinterSetup();
    Document document{setup.PaperWidth, setup.PaperHeight, setup.Orientation, setup.DocumentName, {}};
    PageBuilder builder(report, document);
    TppBDEPipeline* pipeline = report.DataPipeline();
    if (!pipeline) {
        builder.PlaceDetail();
        return document;
    }
    for (pipeline->First(); !pipeline->Eof(); pipeline->Next())
        builder.PlaceDetail();
    return document;
}

} // namespace ppengine
