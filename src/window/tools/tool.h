#pragma once

#include <algorithm>
#include <array>

#include "ui/commands.h"

namespace kv {

/// The numbers are the ids of the tool panel's buttons.
enum class Tool {
    /// Copies a grabbed piece of picture through the brush.
    Brush = 3101,
    ColorBrush,
    /// Copies a grabbed piece of picture through the text.
    Text,
    ColorText,
    Zoom,
    Lasso,
    LassoRect,
    Stamp,
    FloodFill,
    ColorLine,
    LassoCircle,
    LassoMove,
    StampLine,
    FreeStampLine,
};

/// The page of the tool options that belongs to a tool.
enum class ToolPage { None, Brush, Stamp, Text, Lasso, FloodFill };

/// What a tool paints with, and takes from the picture at a Ctrl+click.
enum class Ink { None, Color, BrushImage, TextImage, StampImage };

struct ToolEntry {
    Tool tool;
    const char* icon;
    const char* helpKey;
    /// Of the Tools menu; 0 for none.
    int command;
    ToolPage page;
    Ink ink;
    /// Where its button stands when the panel has three columns.
    int widePlace;
};

/// In the order of a panel with two columns.
constexpr std::array<ToolEntry, 14> kTools{{
    {Tool::Brush, "tool-1001", "HLP_#1001", Cmd::ToolBrush, ToolPage::Brush, Ink::BrushImage, 1},
    {Tool::ColorBrush, "tool-1002", "HLP_#1002", Cmd::ToolColorBrush, ToolPage::Brush, Ink::Color, 2},
    {Tool::StampLine, "tool-1013", "HLP_#1013", Cmd::ToolStampLine, ToolPage::Brush, Ink::BrushImage, 4},
    {Tool::ColorLine, "tool-1010", "HLP_#1010", Cmd::ToolColorLine, ToolPage::Brush, Ink::Color, 5},
    {Tool::Stamp, "tool-1008", "HLP_#1008", Cmd::ToolStamp, ToolPage::Stamp, Ink::StampImage, 0},
    {Tool::FreeStampLine, "tool-1014", "HLP_#1014", Cmd::ToolFreeStampLine, ToolPage::Stamp, Ink::StampImage,
     3},
    {Tool::Text, "tool-1003", "HLP_#1003", Cmd::ToolText, ToolPage::Text, Ink::TextImage, 7},
    {Tool::ColorText, "tool-1004", "HLP_#1004", Cmd::ToolColorText, ToolPage::Text, Ink::Color, 8},
    {Tool::Lasso, "tool-1006", "HLP_#1006", Cmd::ToolLasso, ToolPage::Lasso, Ink::None, 9},
    {Tool::LassoMove, "tool-1012", "HLP_#1012", Cmd::ToolLassoMove, ToolPage::Lasso, Ink::None, 12},
    {Tool::LassoRect, "tool-1007", "HLP_#1007", Cmd::ToolLassoRect, ToolPage::Lasso, Ink::None, 10},
    {Tool::LassoCircle, "tool-1011", "HLP_#1011", Cmd::ToolLassoCircle, ToolPage::Lasso, Ink::None, 11},
    {Tool::Zoom, "tool-1005", "HLP_#1005", 0, ToolPage::None, Ink::None, 13},
    {Tool::FloodFill, "tool-1009", "HLP_#1009", Cmd::ToolFloodFill, ToolPage::FloodFill, Ink::Color, 6},
}};

constexpr const ToolEntry& entryOf(Tool tool) {
    return *std::ranges::find(kTools, tool, &ToolEntry::tool);
}

}  // namespace kv
