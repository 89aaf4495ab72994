#pragma once

// Placing printables on the bands of a report built at run time: a box in
// the report's units, a font, labels and data fields.

#include "platform/report/ppReport.h"

#include <string>

struct Caixa {
    double left, top, width, height;
};

inline TppFont Fonte(double size, bool bold = false, bool italic = false) {
    TppFont font;
    font.Size = size;
    font.Bold = bold;
    font.Italic = italic;
    return font;
}

template <class Text> Text* Posiciona(Text* text, const Caixa& caixa, const TppFont& font, TAlignment alignment) {
    text->SetBounds(caixa.left, caixa.top, caixa.width, caixa.height);
    text->Font() = font;
    text->SetAlignment(alignment);
    return text;
}

inline TppLabel* Rotulo(TppBand* band, const std::string& caption, const Caixa& caixa, const TppFont& font,
                        TAlignment alignment = taLeftJustify) {
    auto* label = Posiciona(new TppLabel(band), caixa, font, alignment);
    label->SetCaption(caption);
    return label;
}

// A field of the pipeline in 8 points, shown with the display format when
// one is given.
template <class Text = TppDBText> Text* Campo(TppBand* band, TppBDEPipeline* pipeline, const std::string& field,
                                              const Caixa& caixa, TAlignment alignment = taLeftJustify,
                                              const std::string& format = {}) {
    auto* text = Posiciona(new Text(band), caixa, Fonte(8), alignment);
    text->SetDataPipeline(pipeline);
    text->SetDataField(field);
    if (!format.empty()) text->SetDisplayFormat(format);
    return text;
}
