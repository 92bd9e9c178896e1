#pragma once

// The error-location string of every guarded routine: "in " + project prefix
// + "2021/08/31." + module + "." + routine + one blank. Each is typed here
// once.

namespace lw::report::loc {

// The start of every location string of this program's own routines; a
// failure that escapes a handler without a guard of its own is named with it
// and the control's name.
inline constexpr const char* kPrefix = "in Weftline2021/08/31.";

inline constexpr const char* kFormLoad = "in Weftline2021/08/31.Form1.Form_Load ";
inline constexpr const char* kPushButton1 = "in Weftline2021/08/31.Form1.PushButton1_Click ";
inline constexpr const char* kPushButton2 = "in Weftline2021/08/31.Form1.PushButton2_Click ";
inline constexpr const char* kPushButton3 = "in Weftline2021/08/31.Form1.PushButton3_Click ";
inline constexpr const char* kPushButton4 = "in Weftline2021/08/31.Form1.PushButton4_Click ";
inline constexpr const char* kPushButton5 = "in Weftline2021/08/31.Form1.PushButton5_Click ";
inline constexpr const char* kPushButton6 = "in Weftline2021/08/31.Form1.PushButton6_Click ";
inline constexpr const char* kPushButton7 = "in Weftline2021/08/31.Form1.PushButton7_Click ";
inline constexpr const char* kPushButton8 = "in Weftline2021/08/31.Form1.PushButton8_Click ";
inline constexpr const char* kUndoRun = "in Weftline2021/08/31.Form1.UndoRun ";
inline constexpr const char* kInsertBefore =
    "in Weftline2021/08/31.AddRemove.InsertTextBeforeEachXInFile ";
inline constexpr const char* kInsertAfter =
    "in Weftline2021/08/31.AddRemove.InsertTextAfterEachXInFile ";
inline constexpr const char* kInsertAfterLine =
    "in Weftline2021/08/31.AddRemove.InsertTextAfterEachLineWithXInFile ";
inline constexpr const char* kInsertBeforeLine =
    "in Weftline2021/08/31.AddRemove.InsertTextBeforeEachLineWithXInFile ";
inline constexpr const char* kInsertLast =
    "in Weftline2021/08/31.AddRemove.InsertTextAtLastInFile ";
inline constexpr const char* kInsertBeginning =
    "in Weftline2021/08/31.AddRemove.InsertTextAtBeginningInFile ";
inline constexpr const char* kGetSubDirectories2016 =
    "in VarnothTitle2021/08/31.AddFolder.GetSubDirectories2016 ";

// A settings store that cannot be written while the user types or picks a
// mode is reported once, naming the handler.
inline constexpr const char* kCombo1Click = "in Weftline2021/08/31.Form1.Combo1_Click ";
inline constexpr const char* kText1Change = "in Weftline2021/08/31.Form1.Text1_Change ";
inline constexpr const char* kText2Change = "in Weftline2021/08/31.Form1.Text2_Change ";
inline constexpr const char* kText3Change = "in Weftline2021/08/31.Form1.Text3_Change ";
// The same for a choice of the file list's menu.
inline constexpr const char* kListView1Menu = "in Weftline2021/08/31.Form1.ListView1_ContextMenu ";

// A dropped file or folder whose name cannot be listed is reported, naming
// the drop handler.
inline constexpr const char* kListView1DragDrop =
    "in Weftline2021/08/31.Form1.ListView1_OLEDragDrop ";

} // namespace lw::report::loc
