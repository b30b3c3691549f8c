// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/platform/classic_palette.h"

namespace zakat {

namespace {

// Builds a complete palette of fixed classic colours: the builder at the end walks the colour
// groups and roles and asks a pure lookup for each pair, which tells only the disabled group
// apart, so active and inactive windows look the same.
QColor ClassicColour(QPalette::ColorGroup group, QPalette::ColorRole role) {
    const bool disabled = group == QPalette::Disabled;
    switch (role) {
    case QPalette::Window:
    case QPalette::Button:
    case QPalette::Midlight:
        return QColor::fromRgb(ClassicMenuColour);
    case QPalette::Base:
        // A disabled field takes the same colour as Window, so it blends into its surroundings.
        return QColor::fromRgb(disabled ? ClassicMenuColour : ClassicWindowColour);
    case QPalette::AlternateBase:
    case QPalette::Light:
    case QPalette::BrightText:
    case QPalette::HighlightedText:
        return QColor::fromRgb(ClassicWindowColour);
    case QPalette::WindowText:
    case QPalette::Text:
    case QPalette::ButtonText:
    case QPalette::ToolTipText:
        return QColor::fromRgb(disabled ? ClassicGreyTextColour : ClassicTextColour);
    case QPalette::Dark:
    case QPalette::PlaceholderText:
        return QColor::fromRgb(ClassicGreyTextColour);
    case QPalette::Mid:
        // fromRgb ignores the alpha byte, so six hex digits still give an opaque colour.
        return QColor::fromRgb(0xA0A0A0);
    case QPalette::Shadow:
        return QColor::fromRgb(0x404040);
    case QPalette::ToolTipBase:
        return QColor::fromRgb(0xFFFFE1);
    case QPalette::Link:
        return QColor::fromRgb(0x0000FF);
    case QPalette::LinkVisited:
        return QColor::fromRgb(0x800080);
    default:
        break;
    }
    // The selection, and any role a later Qt adds (the accent colour): the classic selection.
    return QColor::fromRgb(disabled ? ClassicGreyTextColour : 0x0A246A);
}

} // namespace

QPalette ClassicPalette() {
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            // NoRole lies inside the enum's range, before ToolTipBase, so the loop's bound doesn't
            // exclude it; without this test it would reach the lookup's default and be given the
            // selection colour.
            if (r != QPalette::NoRole)
                palette.setColor(group, r, ClassicColour(group, r));
        }
    }
    return palette;
}

} // namespace zakat
