#pragma once

// The grid suite's style repository: named styles (colours and fonts) and
// the style sheets that give a kind of view its styles by element.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/vcl/Graphics.h"

#include <map>
#include <string>

class TcxStyleRepository;

class PLATFORM_API TcxStyle : public TComponent {
public:
    explicit TcxStyle(TcxStyleRepository* repository);

    TColor Color() const { return color_; }
    void SetColor(TColor color) { color_ = color; }
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

private:
    TColor color_ = clWindow;
    TFont font_;
};

// Styles by view element ("Content", "Header", "Footer", ...).
class PLATFORM_API TcxStyleSheet : public TComponent {
public:
    explicit TcxStyleSheet(TcxStyleRepository* repository);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }

    // The style must belong to the same repository; nullptr removes it.
    void SetStyle(const std::string& element, TcxStyle* style);
    TcxStyle* Style(const std::string& element) const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::string caption_;
    std::map<std::string, TcxStyle*> styles_;
};

// Owns its styles and style sheets, in creation order.
class PLATFORM_API TcxStyleRepository : public TComponent {
public:
    explicit TcxStyleRepository(TComponent* AOwner);

    TcxStyle* CreateStyle(const std::string& name);
    TcxStyleSheet* CreateStyleSheet(const std::string& name, const std::string& caption);

    TcxStyle* FindStyle(const std::string& name) const;
    TcxStyleSheet* FindStyleSheet(const std::string& name) const;
};
