/*
 * Hand-written COM interface layouts for the WebView2 calls the host makes. Each struct mirrors an
 * interface's vtable, so a virtual call through it reaches the runtime's method at the same index.
 * Placeholder slots from OV_WV2_BOS only hold later methods at their indices, so removing, adding
 * or reordering any line shifts every slot after it. Trailing numbers are vtable indices, with
 * IUnknown's three methods counted as 0–2. The GUIDs and permission constants at the end are the
 * values the host answers to in QueryInterface, passes to the runtime's QueryInterface, or sets as
 * permission states.
 */
#pragma once
// Our declarations of the WebView2 COM interfaces the host uses. Every slot up to the last one
// used is declared, in vtable order; methods we never call are declared all the same.
#include <windows.h>
#include <unknwn.h>

namespace wv2 {

// The add_ methods fill this in; its layout is a single 64-bit value.
struct EventRegistrationToken {
    __int64 value;
};

struct ICoreWebView2;
struct ICoreWebView2Controller;
struct ICoreWebView2Environment;
struct ICoreWebView2Settings;
struct ICoreWebView2WebMessageReceivedEventArgs;
struct ICoreWebView2PermissionRequestedEventArgs;

// A placeholder is declared with no arguments because only its position matters; these slots must
// never be called through these structs.
#define OV_WV2_BOS(ad) virtual HRESULT STDMETHODCALLTYPE ad() = 0;  // slot kept for the layout only

// The host implements these four completion and event interfaces (IsleyiciTemeli) and hands them
// to the runtime, which calls Invoke on them.
struct ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(HRESULT errorCode, ICoreWebView2Environment* result) = 0;
};
struct ICoreWebView2CreateCoreWebView2ControllerCompletedHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(HRESULT errorCode, ICoreWebView2Controller* result) = 0;
};
struct ICoreWebView2WebMessageReceivedEventHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender, ICoreWebView2WebMessageReceivedEventArgs* args) = 0;
};
struct ICoreWebView2PermissionRequestedEventHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender, ICoreWebView2PermissionRequestedEventArgs* args) = 0;
};

// Only CreateCoreWebView2Controller, at slot 3, is called through this struct; the four
// placeholders after it are declared but unused.
struct ICoreWebView2Environment : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(HWND parentWindow,
                                                                   ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) = 0;
    OV_WV2_BOS(CreateWebResourceResponse)
    OV_WV2_BOS(get_BrowserVersionString)
    OV_WV2_BOS(add_NewBrowserVersionAvailable)
    OV_WV2_BOS(remove_NewBrowserVersionAvailable)
};

// get_IsVisible sits at slot 3, so put_Bounds lands at 6. The five placeholders that follow are
// what keep MoveFocus at 12.
struct ICoreWebView2Controller : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_IsVisible(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL v) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Bounds(RECT* r) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Bounds(RECT r) = 0;  // 6
    OV_WV2_BOS(get_ZoomFactor)
    OV_WV2_BOS(put_ZoomFactor)
    OV_WV2_BOS(add_ZoomFactorChanged)
    OV_WV2_BOS(remove_ZoomFactorChanged)
    OV_WV2_BOS(SetBoundsAndZoomFactor)
    virtual HRESULT STDMETHODCALLTYPE MoveFocus(int reason) = 0;  // 12
    OV_WV2_BOS(add_MoveFocusRequested)
    OV_WV2_BOS(remove_MoveFocusRequested)
    OV_WV2_BOS(add_GotFocus)
    OV_WV2_BOS(remove_GotFocus)
    OV_WV2_BOS(add_LostFocus)
    OV_WV2_BOS(remove_LostFocus)
    OV_WV2_BOS(add_AcceleratorKeyPressed)
    OV_WV2_BOS(remove_AcceleratorKeyPressed)
    OV_WV2_BOS(get_ParentWindow)
    OV_WV2_BOS(put_ParentWindow)
    virtual HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() = 0;  // 23
    // Close keeps get_CoreWebView2 at slot 25, which hands the caller a referenced ICoreWebView2.
    OV_WV2_BOS(Close)
    virtual HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** w) = 0;  // 25
};

// get_Settings is the first slot after IUnknown. The placeholder for get_Source is what puts
// Navigate at 5 and NavigateToString at 6.
struct ICoreWebView2 : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** s) = 0;  // 3
    OV_WV2_BOS(get_Source)
    virtual HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) = 0;           // 5
    virtual HRESULT STDMETHODCALLTYPE NavigateToString(LPCWSTR html) = 0;  // 6
    OV_WV2_BOS(add_NavigationStarting)
    OV_WV2_BOS(remove_NavigationStarting)
    OV_WV2_BOS(add_ContentLoading)
    OV_WV2_BOS(remove_ContentLoading)
    OV_WV2_BOS(add_SourceChanged)
    OV_WV2_BOS(remove_SourceChanged)
    OV_WV2_BOS(add_HistoryChanged)
    OV_WV2_BOS(remove_HistoryChanged)
    OV_WV2_BOS(add_NavigationCompleted)
    OV_WV2_BOS(remove_NavigationCompleted)
    OV_WV2_BOS(add_FrameNavigationStarting)
    OV_WV2_BOS(remove_FrameNavigationStarting)
    OV_WV2_BOS(add_FrameNavigationCompleted)
    OV_WV2_BOS(remove_FrameNavigationCompleted)
    OV_WV2_BOS(add_ScriptDialogOpening)
    OV_WV2_BOS(remove_ScriptDialogOpening)
    virtual HRESULT STDMETHODCALLTYPE add_PermissionRequested(ICoreWebView2PermissionRequestedEventHandler* h,
                                                              EventRegistrationToken* t) = 0;  // 23
    OV_WV2_BOS(remove_PermissionRequested)
    OV_WV2_BOS(add_ProcessFailed)
    OV_WV2_BOS(remove_ProcessFailed)
    virtual HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(LPCWSTR script, IUnknown* handler) = 0;  // 27
    OV_WV2_BOS(RemoveScriptToExecuteOnDocumentCreated)
    virtual HRESULT STDMETHODCALLTYPE ExecuteScript(LPCWSTR script, IUnknown* handler) = 0;  // 29
    OV_WV2_BOS(CapturePreview)
    OV_WV2_BOS(Reload)
    OV_WV2_BOS(PostWebMessageAsJson)
    virtual HRESULT STDMETHODCALLTYPE PostWebMessageAsString(LPCWSTR message) = 0;  // 33
    // add_WebMessageReceived is the last slot declared, so nothing beyond index 34 can be reached
    // through this struct.
    virtual HRESULT STDMETHODCALLTYPE add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* h,
                                                             EventRegistrationToken* t) = 0;  // 34
};

// Every slot in this interface has its real signature instead of a placeholder. Getters and
// setters alternate, so each put is the slot after its get: get_IsScriptEnabled is 3, and
// put_IsStatusBarEnabled works out to 10.
struct ICoreWebView2Settings : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_IsScriptEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsScriptEnabled(BOOL v) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsWebMessageEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsWebMessageEnabled(BOOL v) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AreDefaultScriptDialogsEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AreDefaultScriptDialogsEnabled(BOOL v) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsStatusBarEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsStatusBarEnabled(BOOL v) = 0;  // 10
    virtual HRESULT STDMETHODCALLTYPE get_AreDevToolsEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AreDevToolsEnabled(BOOL v) = 0;  // 12
    virtual HRESULT STDMETHODCALLTYPE get_AreDefaultContextMenusEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AreDefaultContextMenusEnabled(BOOL v) = 0;  // 14
    virtual HRESULT STDMETHODCALLTYPE get_AreHostObjectsAllowed(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AreHostObjectsAllowed(BOOL v) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsZoomControlEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsZoomControlEnabled(BOOL v) = 0;  // 18
    virtual HRESULT STDMETHODCALLTYPE get_IsBuiltInErrorPageEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsBuiltInErrorPageEnabled(BOOL v) = 0;
};
// Each settings version derives from the previous one, so its vtable continues where the base
// ends: the base ends at 20, and this adds 21–22.
struct ICoreWebView2Settings2 : ICoreWebView2Settings {
    virtual HRESULT STDMETHODCALLTYPE get_UserAgent(LPWSTR* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_UserAgent(LPCWSTR v) = 0;
};
// A Settings3 pointer must come from QueryInterface with IID_ICoreWebView2Settings3. Casting a
// base pointer would call slots 23–24, which an older runtime's object may not have.
struct ICoreWebView2Settings3 : ICoreWebView2Settings2 {
    virtual HRESULT STDMETHODCALLTYPE get_AreBrowserAcceleratorKeysEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_AreBrowserAcceleratorKeysEnabled(BOOL v) = 0;  // 24
};
// Settings4 and Settings5 are declared in full only so that Settings6's methods land at 31–32.
struct ICoreWebView2Settings4 : ICoreWebView2Settings3 {
    virtual HRESULT STDMETHODCALLTYPE get_IsPasswordAutosaveEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsPasswordAutosaveEnabled(BOOL v) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsGeneralAutofillEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsGeneralAutofillEnabled(BOOL v) = 0;
};
struct ICoreWebView2Settings5 : ICoreWebView2Settings4 {
    virtual HRESULT STDMETHODCALLTYPE get_IsPinchZoomEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsPinchZoomEnabled(BOOL v) = 0;
};
struct ICoreWebView2Settings6 : ICoreWebView2Settings5 {
    virtual HRESULT STDMETHODCALLTYPE get_IsSwipeNavigationEnabled(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_IsSwipeNavigationEnabled(BOOL v) = 0;  // 32
};

// By WebView2's convention, the runtime allocates the strings returned through LPWSTR* and the
// caller frees them with CoTaskMemFree. TryGetWebMessageAsString fails when the page posted
// something other than a string.
struct ICoreWebView2WebMessageReceivedEventArgs : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* uri) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_WebMessageAsJson(LPWSTR* json) = 0;
    virtual HRESULT STDMETHODCALLTYPE TryGetWebMessageAsString(LPWSTR* message) = 0;  // 5
};

// Kind and state are plain ints holding the runtime's enumerations, compared against the IZIN_
// constants below. put_State at 7 gives the runtime the answer.
struct ICoreWebView2PermissionRequestedEventArgs : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_PermissionKind(int* kind) = 0;  // 4
    virtual HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* v) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_State(int* state) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_State(int state) = 0;  // 7
};

#undef OV_WV2_BOS

// {Data1, Data2, Data3, {Data4}}
inline constexpr GUID IID_EnvironmentCompletedHandler = {0x4e8a3389, 0xc9d8, 0x4bd2, {0xb6, 0xb5, 0x12, 0x4f, 0xee, 0x6c, 0xc1, 0x4d}};
// Each GUID must match the runtime's interface ID exactly. The four handler IDs are the only ones,
// besides IUnknown, that IsleyiciTemeli::QueryInterface answers to.
inline constexpr GUID IID_ControllerCompletedHandler = {0x6c4819f3, 0xc9b7, 0x4260, {0x81, 0x27, 0xc9, 0xf5, 0xbd, 0xe7, 0xf6, 0x8c}};
inline constexpr GUID IID_WebMessageReceivedEventHandler = {0x57213f19, 0x00e6, 0x49fa, {0x8e, 0x07, 0x89, 0x8e, 0xa0, 0x1e, 0xcb, 0xd2}};
inline constexpr GUID IID_PermissionRequestedEventHandler = {0x15e1c6a3, 0xc72a, 0x4df3, {0x91, 0xd7, 0xd0, 0x97, 0xfb, 0xec, 0x6b, 0xfd}};
// These interface IDs are used as QueryInterface arguments; webview_win.cpp uses the Settings3 and
// Settings6 IDs to reach the newer settings.
inline constexpr GUID IID_ICoreWebView2Environment = {0xb96d755e, 0x0319, 0x4e92, {0xa2, 0x96, 0x23, 0x43, 0x6f, 0x46, 0xa1, 0xfc}};
inline constexpr GUID IID_ICoreWebView2Controller = {0x4d00c0d1, 0x9434, 0x4eb6, {0x80, 0x78, 0x86, 0x97, 0xa5, 0x60, 0x33, 0x4f}};
inline constexpr GUID IID_ICoreWebView2 = {0x76eceacb, 0x0462, 0x4d94, {0xac, 0x83, 0x42, 0x3a, 0x67, 0x93, 0x77, 0x5e}};
inline constexpr GUID IID_ICoreWebView2Settings = {0xe562e4f0, 0xd7fa, 0x43ac, {0x8d, 0x71, 0xc0, 0x51, 0x50, 0x49, 0x9f, 0x00}};
inline constexpr GUID IID_ICoreWebView2Settings2 = {0xee9a0f68, 0xf46c, 0x4e32, {0xac, 0x23, 0xef, 0x8c, 0xac, 0x22, 0x4d, 0x2a}};
inline constexpr GUID IID_ICoreWebView2Settings3 = {0xfdb5ab74, 0xaf33, 0x4854, {0x84, 0xf0, 0x0a, 0x63, 0x1d, 0xeb, 0x5e, 0xba}};
inline constexpr GUID IID_ICoreWebView2Settings4 = {0xcb56846c, 0x4168, 0x4d53, {0xb0, 0x4f, 0x03, 0xb6, 0xd6, 0x79, 0x6f, 0xf2}};
inline constexpr GUID IID_ICoreWebView2Settings5 = {0x183e7052, 0x1d03, 0x43a0, {0xab, 0x99, 0x98, 0xe0, 0x43, 0xb6, 0x6b, 0x39}};
inline constexpr GUID IID_ICoreWebView2Settings6 = {0x11cb3acd, 0x9bc8, 0x43b8, {0x83, 0xbf, 0xf4, 0x07, 0x53, 0x71, 0x4f, 0x87}};
inline constexpr GUID IID_WebMessageReceivedEventArgs = {0x0f99a40c, 0xe962, 0x4207, {0x9e, 0x92, 0xe3, 0xd5, 0x42, 0xef, 0xf8, 0x49}};
inline constexpr GUID IID_PermissionRequestedEventArgs = {0x973ae2ef, 0xff18, 0x4894, {0x8f, 0xb2, 0x3c, 0x75, 0x8f, 0x04, 0x68, 0x10}};

// Permission kinds and states are the runtime's numbers.
inline constexpr int IZIN_PANO_OKUMA = 6;  // clipboard read
// webview_win.cpp uses IZIN_VER to grant clipboard reads without asking.
inline constexpr int IZIN_VARSAYILAN = 0, IZIN_VER = 1;

}  // namespace wv2
