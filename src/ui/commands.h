/*
 * Gives the menus and their items the numbers that link them to shortcuts: AccelTable finds a
 * command's entry by comparing this number alone. Those of the main window lie below 2000, those
 * of a picture window from 10000 on. The stored form has four hex digits for a number and treats 0
 * as an incomplete entry, so a command with a shortcut has to lie between 1 and 65535.
 */
#pragma once

namespace kv {

/// The ids of the menu items. The numbers are stored with the user's shortcuts.
struct Cmd {
    // An unscoped enum inside a struct is written as Cmd::Open and still turns into an int without
    // a cast, as findCommand takes it. The language accepts two names with the same value, so a
    // new number must be checked against the whole list.
    enum Id : int {
        // The main window.
        FileMenu = 100,
        Open = 110,
        NewPicture = 120,
        Scan = 125,
        Quit = 130,

        ColorMenu = 700,
        ForegroundColor = 710,
        BackgroundColor = 720,
        SwapColors = 725,
        ModifyHue = 740,
        ModifySaturation = 750,
        ModifyBrightness = 760,

        ToolMenu = 400,
        ToolColorBrush = 410,
        ToolBrush = 420,
        ToolStampLine = 423,
        ToolColorLine = 425,
        // The numbers do not rise along the list; here 470 stands between 425 and 430. Each one is
        // therefore written out: a value left to the compiler would be the one before plus one,
        // and would shift when a line is moved.
        ToolStamp = 470,
        ToolFreeStampLine = 475,
        ToolColorText = 430,
        ToolText = 440,
        ToolLasso = 450,
        ToolLassoMove = 455,
        ToolLassoRect = 460,
        ToolLassoCircle = 465,
        ToolFloodFill = 480,
        MultiPicture = 485,

        WindowMenu = 1000,
        // These two bound a block of 20 numbers, 1011 to 1030, that no other name in the list
        // uses.
        FirstWindow = 1011,
        LastWindow = 1030,
        Cascade = 1050,
        AllSamePosition = 1060,
        MinimizeAll = 1080,
        ArrangeMinimized = 1070,

        SettingsMenu = 1300,
        Settings = 1310,
        NewWindowSettings = 1320,
        FileSettings = 1330,
        Shortcuts = 1350,

        HelpMenu = 1600,
        About = 1610,

        // A picture window.
        PictureMenu = 10000,
        Save = 10020,
        SaveAs = 10030,
        Print = 10040,
        Close = 10050,

        MaskMenu = 11200,
        DeleteMask = 11210,
        InvertMask = 11220,
        SaveMask = 11230,
        SaveMaskAs = 11240,
        LoadMask = 11250,
        RespectMask = 11260,
        MaskColor = 11270,

        LassoMenu = 11500,
        LassoRemove = 11510,
        LassoFillPicture = 11520,
        LassoFillMask = 11540,
        LassoStampFromPicture = 11550,
        LassoStampFromMask = 11555,
        LassoCrop = 11560,
        LassoCropNewWindow = 11570,
        LassoDrawInPicture = 11575,
        LassoDrawInMask = 11576,
        LassoStampInPicture = 11577,
        LassoStampInMask = 11578,
        LassoLoad = 11580,
        LassoSave = 11590,

        EditMenu = 10300,
        Undo = 10310,
        Redo = 10320,
        EditPicture = 10340,
        EditMask = 10350,
        UseMask = 10370,
        UseTempMask = 10390,

        ActionMenu = 10600,

        ConvertMenu = 10610,
        ConvertThreshold = 10612,
        ConvertDiffused = 10616,
        ConvertGray = 10613,
        ConvertColor8 = 10614,
        ConvertColor24 = 10615,

        RotateMenu = 10620,
        Rotate = 10621,
        Rotate45 = 10622,
        Rotate90 = 10623,
        Rotate180 = 10624,
        Rotate270 = 10625,

        MirrorMenu = 10630,
        /// No menu item carries it.
        Mirror = 10631,
        MirrorHorizontal = 10632,
        MirrorVertical = 10633,
        Border = 10640,

        ScaleMenu = 10670,
        Scale = 10671,
        ScaleLastPixels = 10673,
        ScaleLastPercent = 10672,
        Halve = 10674,
        Double = 10675,

        // The ten items fill 10681 to 10690, so 10690 is not free as the number of a further menu.
        BrightnessMenu = 10680,
        BrightnessContrast = 10681,
        BrightnessContrastAgain = 10682,
        ContrastPlus25 = 10683,
        ContrastPlus100 = 10684,
        ContrastMinus25 = 10685,
        ContrastMinus100 = 10686,
        BrightnessPlus25 = 10687,
        BrightnessPlus100 = 10688,
        BrightnessMinus25 = 10689,
        BrightnessMinus100 = 10690,
        ReplaceColor = 10660,

        ViewMenu = 10900,
        ZoomOut = 10910,
        Zoom100 = 10920,
        ZoomIn = 10930,
        FitWindow = 10940,
        FitPicture = 10950,
        ShowPicture = 10970,
        ShowMask = 10980,
        ShowPictureAndMask = 10990,
    };
};

}  // namespace kv
