/*
 * Defines the class identities of the library's exceptions and message providers. It also holds
 * the text lookup that fills in blank exception messages and the route that hands an exception to
 * the shared display object. Until TCommonLibrary's constructor runs, every blank-message
 * exception gets the undefined-error text. CExceptionMsg raises while gMPObject is null.
 */
#include "messages.h"

#include "utils.h"

namespace fendrake {

TWinUtility* gWinUtility = nullptr;
TCMessageProvider_BLHException* gMessageProvider = nullptr;
TCMessageDisplay* gMPObject = nullptr;

namespace {

std::string UndefinedErrorText() {
    return Ansi("プログラムの実行中に未定義のエラーが発生しました。");
}

// The provider's text for a class, as the exception constructors ask for it.
std::string TextForClass(TClass cls) {
    // With no provider, as before TCommonLibrary runs or after it is destroyed, the
    // undefined-error text is used.
    if (gMessageProvider == nullptr) return UndefinedErrorText();
    return gMessageProvider->Message(cls, TMsgParams{}, 0);
}

}  // namespace

// The function-local static gives each class one TClassInfo. Its address is the identity compared
// elsewhere, and its parent pointer names the base.
#define FENDRAKE_CLASS_INFO(Name, Base)                           \
    TClass Name::StaticClass() {                                  \
        static const TClassInfo info{#Name, Base::StaticClass()}; \
        return &info;                                             \
    }

FENDRAKE_CLASS_INFO(ECException, TObject)
FENDRAKE_CLASS_INFO(ECPermissionError, ECException)
FENDRAKE_CLASS_INFO(ECRecordInsertNotAllowed, ECPermissionError)
FENDRAKE_CLASS_INFO(ECRecordEditNotAllowed, ECPermissionError)
FENDRAKE_CLASS_INFO(ECRecordDeleteNotAllowed, ECPermissionError)
FENDRAKE_CLASS_INFO(ECIncompleteCode, ECException)
FENDRAKE_CLASS_INFO(ECThisConstructorIsDisabled, ECIncompleteCode)
FENDRAKE_CLASS_INFO(ECInternalError, ECException)
FENDRAKE_CLASS_INFO(ECRuntimeError, ECException)
FENDRAKE_CLASS_INFO(ECFormNotPermitted, ECRuntimeError)
FENDRAKE_CLASS_INFO(TCMessageProvider, TObject)
FENDRAKE_CLASS_INFO(TCMessageProvider_BLHException, TCMessageProvider)
FENDRAKE_CLASS_INFO(TWinUtility, TObject)

#undef FENDRAKE_CLASS_INFO

ECException::ECException(TClass cls, const std::string& message, int32_t code)
    : Exception(TrimBlanks(message).empty() ? TextForClass(cls) : message),
      errorCode_(code),
      messageStyle_(16) {}

// As with the message form, where a blank or all-blank message is replaced the same way, the text
// is chosen for cls, the class actually being built. ECRecordEditNotAllowed() passes its own
// identity and so gets the record-edit text, not the permission-error one.
ECException::ECException(TClass cls) : Exception(TextForClass(cls)) {}

// Each base lookup reports itself through ReportUnimplemented, which raises when no display is
// set, and otherwise returns an empty string.
std::string TCMessageProvider::Message() {
    ReportUnimplemented(*this, "Message");
    return {};
}

std::string TCMessageProvider::Message(const TMsgParams&) {
    ReportUnimplemented(*this, "Message(iMsgParams)");
    return {};
}

std::string TCMessageProvider::Message(TClass, const TMsgParams&, int) {
    ReportUnimplemented(*this, "Message(iClass, iMsgParams, iSubID)");
    return {};
}

std::string TCMessageProvider::Message(const TObject& object, const TMsgParams& iMsgParams,
                                       int iSubID) {
    // Forwards by the object's dynamic class, so a subclass's class-keyed override gives the
    // answer.
    return Message(object.ClassType(), iMsgParams, iSubID);
}

std::string TCMessageProvider::Message(int, const TMsgParams&) {
    ReportUnimplemented(*this, "Message(iMsgID, iMsgParams)");
    return {};
}

std::string TCMessageProvider::LanguageCode() { return "JP"; }

std::string TCMessageProvider::LanguageName() { return Ansi("日本語"); }

std::string TCMessageProvider_BLHException::Message(TClass iClass, const TMsgParams&, int iSubID) {
    // Identity, not membership: a subclass the table does not name gets the default.
    if (iClass == ECFormNotPermitted::StaticClass())
        return Ansi("この画面の利用は許可されていません。");
    if (iClass == ECPermissionError::StaticClass()) return Ansi("この操作は認可されていません。");
    if (iClass == ECRecordInsertNotAllowed::StaticClass()) {
        return Ansi("レコードの追加操作は認可されていません。");
    }
    if (iClass == ECRecordEditNotAllowed::StaticClass()) {
        return Ansi("レコードの編集操作は認可されていません。");
    }
    if (iClass == ECRecordDeleteNotAllowed::StaticClass()) {
        return Ansi("レコードの削除操作は認可されていません。");
    }
    if (iClass == ECThisConstructorIsDisabled::StaticClass()) {
        return Ansi("このコンストラクタの呼び出しは禁止されています。");
    }
    if (iClass == ECIncompleteCode::StaticClass()) {
        // Sub-ID 0 gives the short text and 1 a format with two %s slots for class and method; any
        // other sub-ID yields an empty string.
        if (iSubID == 0) return Ansi("クラスの実装が不完全です");
        if (iSubID == 1) return Ansi("クラス %s メソッド %s の実装が不完全です。");
        return {};
    }
    if (iClass == ECInternalError::StaticClass()) return Ansi("内部エラーです");
    // Any other class, ECException and ECRuntimeError included, gets the undefined-error text.
    return UndefinedErrorText();
}

namespace {

int32_t ShowOnDisplay(const std::exception& error, int32_t firstSetting, bool flag,
                      int32_t secondSetting, std::string text) {
    if (gMPObject == nullptr) {
        throw ECIncompleteCode(
            Ansi("CExceptionMsg 関数の動作に必要な gMPObject のインスタンスが初期化されていません"),
            0);
    }
    const auto* libraryError = dynamic_cast<const ECException*>(&error);
    // Only library exceptions carry a style; any other std::exception is shown with style 16.
    gMPObject->SetStyle(libraryError != nullptr ? libraryError->MessageStyle() : 16);
    // A blank text falls back to the display's own default, and all settings are applied before
    // Show.
    gMPObject->SetText(IsBlankText(text) ? gMPObject->DefaultText() : text);
    gMPObject->SetFirstSetting(firstSetting);
    gMPObject->SetFlag(flag);
    gMPObject->SetSecondSetting(secondSetting);
    return gMPObject->Show(error);
}

}  // namespace

int32_t CExceptionMsg(std::unique_ptr<std::exception> error, int32_t firstSetting, bool flag,
                      int32_t secondSetting, int32_t result, std::string text) {
    // The unique_ptr frees the exception on every path, the raising ones included.
    result = ShowOnDisplay(*error, firstSetting, flag, secondSetting, std::move(text));
    return result;
}

int32_t CExceptionMsg(const std::exception& handled, int32_t firstSetting, bool flag,
                      int32_t secondSetting, int32_t result, std::string text) {
    result = ShowOnDisplay(handled, firstSetting, flag, secondSetting, std::move(text));
    return result;
}

void ReportUnimplemented(const TObject& object, const std::string& description) {
    const std::string text =
        Format(Ansi("%s クラスで未実装のメソッド %s が呼び出されました").c_str(),
               object.ClassName(), description.c_str());
    // The report goes through the display like any other error, so it raises ECIncompleteCode when
    // gMPObject is null.
    CExceptionMsg(std::make_unique<ECIncompleteCode>(text, 0), -1, false, 0, 0, std::string());
}

TCommonLibrary::TCommonLibrary() {
    // Each global is created only when missing, so a second TCommonLibrary keeps the existing
    // objects.
    if (gWinUtility == nullptr) gWinUtility = new TWinUtility;
    if (gMessageProvider == nullptr) gMessageProvider = new TCMessageProvider_BLHException;
}

TCommonLibrary::~TCommonLibrary() {
    // Also frees gMPObject, which the constructor does not create. Each call nulls the global
    // before deleting, so later lookups see null and fall back.
    FreeAndNilNested(gMessageProvider);
    FreeAndNilNested(gWinUtility);
    FreeAndNilNested(gMPObject);
}

}  // namespace fendrake
