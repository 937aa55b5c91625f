/*
 * Checks message lookup for the library's exception classes and CExceptionMsg. Each test builds a
 * TCommonLibrary, which sets gWinUtility and gMessageProvider while it lives and clears them, with
 * gMPObject, when it ends. An error built with blank text takes its exact class's text from the
 * provider, and a subclass the provider does not name gets the undefined-error text. CExceptionMsg
 * hands the error and its settings to the display in gMPObject. Text converts the UTF-8 literals
 * with Utf8ToAnsi so they compare in the same encoding as the messages.
 */
#include "messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "codepage.h"

namespace fendrake {
namespace {

class MessagesTest : public ::testing::Test {
  protected:
    TCommonLibrary library_;
};

std::string Text(const char* utf8) { return Utf8ToAnsi(utf8); }

// Both empty and whitespace-only text count as blank. ECException and ECRuntimeError share the
// same undefined text.
TEST_F(MessagesTest, BlankMessageTakesTheTextOfTheExactClass) {
    struct Case {
        std::string message;
        std::string expected;
        TClass cls;
    };
    const std::vector<Case> cases = {
        {"", Text("内部エラーです"), ECInternalError::StaticClass()},
        {"  \t", Text("内部エラーです"), ECInternalError::StaticClass()},
        {"", Text("プログラムの実行中に未定義のエラーが発生しました。"),
         ECException::StaticClass()},
        {"", Text("プログラムの実行中に未定義のエラーが発生しました。"),
         ECRuntimeError::StaticClass()},
        {"", Text("レコードの編集操作は認可されていません。"),
         ECRecordEditNotAllowed::StaticClass()},
        {"", Text("この画面の利用は許可されていません。"), ECFormNotPermitted::StaticClass()},
    };
    // Each class is built explicitly because the text depends on the object's exact class, not on
    // the declared type.
    for (const Case& c : cases) {
        std::string message;
        if (c.cls == ECInternalError::StaticClass())
            message = ECInternalError(c.message, 1).Message();
        if (c.cls == ECException::StaticClass()) message = ECException(c.message, 1).Message();
        if (c.cls == ECRuntimeError::StaticClass())
            message = ECRuntimeError(c.message, 1).Message();
        if (c.cls == ECRecordEditNotAllowed::StaticClass())
            message = ECRecordEditNotAllowed(c.message, 1).Message();
        if (c.cls == ECFormNotPermitted::StaticClass())
            message = ECFormNotPermitted(c.message, 1).Message();
        EXPECT_EQ(message, c.expected) << c.cls->name;
    }
}

TEST_F(MessagesTest, IdeographicSpacesAreNotBlankForTheConstructor) {
    const std::string spaces = "\x81\x40\x81\x40";
    // Non-blank text is kept byte for byte, spaces included.
    EXPECT_EQ(ECInternalError(spaces, 0).Message(), spaces);
    EXPECT_EQ(ECInternalError(" kept ", 0).Message(), " kept ");
}

// A class the provider's table does not name, below one it does.
class ECCustomPermission : public ECPermissionError {
  public:
    // The parent ECPermissionError in the function-local TClassInfo puts this class below a named
    // one in the chain. ClassType reports it for the lookup.
    static TClass StaticClass() {
        static const TClassInfo info{"ECCustomPermission", ECPermissionError::StaticClass()};
        return &info;
    }
    TClass ClassType() const override { return StaticClass(); }
    ECCustomPermission() : ECPermissionError(StaticClass()) {}
};

// Lookup uses the exact class only: the subclass gets the undefined text although its parent has
// its own.
TEST_F(MessagesTest, UnnamedSubclassGetsTheUndefinedText) {
    ECCustomPermission error;
    EXPECT_EQ(error.Message(), Text("プログラムの実行中に未定義のエラーが発生しました。"));
    EXPECT_EQ(ECPermissionError().Message(), Text("この操作は認可されていません。"));
}

// The default constructor leaves code and style at 0. The (text, code) constructor sets the code
// and a style of 16.
TEST_F(MessagesTest, ConstructorsSetCodeAndStyle) {
    ECIncompleteCode plain;
    EXPECT_EQ(plain.ErrorCode(), 0);
    EXPECT_EQ(plain.MessageStyle(), 0);
    EXPECT_EQ(plain.Message(), Text("クラスの実装が不完全です"));
    ECIncompleteCode coded("x", 42);
    EXPECT_EQ(coded.ErrorCode(), 42);
    EXPECT_EQ(coded.MessageStyle(), 16);
}

TEST_F(MessagesTest, ProviderLookupsBySubIdAndObject) {
    TCMessageProvider& provider = *gMessageProvider;
    // Only sub id 1 has a text for this class; 2 and -1 give an empty string.
    EXPECT_EQ(provider.Message(ECIncompleteCode::StaticClass(), {}, 1),
              Text("クラス %s メソッド %s の実装が不完全です。"));
    EXPECT_EQ(provider.Message(ECIncompleteCode::StaticClass(), {}, 2), "");
    EXPECT_EQ(provider.Message(ECIncompleteCode::StaticClass(), {}, -1), "");
    ECThisConstructorIsDisabled disabled;
    EXPECT_EQ(provider.Message(disabled, {}, 0),
              provider.Message(ECThisConstructorIsDisabled::StaticClass(), {}, 0));
    EXPECT_EQ(provider.Message(disabled, {}, 0),
              Text("このコンストラクタの呼び出しは禁止されています。"));
    // The base provider reports the same language code and name as the installed one.
    TCMessageProvider base;
    for (TCMessageProvider* p : {static_cast<TCMessageProvider*>(gMessageProvider), &base}) {
        EXPECT_EQ(p->LanguageCode(), "JP");
        EXPECT_EQ(p->LanguageName(), Text("日本語"));
    }
}

// The base provider implements none of the Message overloads. Each one throws ECIncompleteCode
// with code 0 and the text saying gMPObject is not initialised.
TEST_F(MessagesTest, UnimplementedOperationEndsInTheMissingDisplayError) {
    TCMessageProvider base;
    const std::string expected =
        Text("CExceptionMsg 関数の動作に必要な gMPObject のインスタンスが初期化されていません");
    try {
        base.Message();
        FAIL() << "no exception";
    } catch (const ECIncompleteCode& e) {
        EXPECT_EQ(e.Message(), expected);
        EXPECT_EQ(e.ErrorCode(), 0);
    }
    EXPECT_THROW(base.Message(TMsgParams{"a"}), ECIncompleteCode);
    EXPECT_THROW(base.Message(ECException::StaticClass(), {}, 0), ECIncompleteCode);
    EXPECT_THROW(base.Message(7, {}), ECIncompleteCode);
}

// Records every setting CExceptionMsg passes and returns 7 from Show, so a test can see the result
// passed back. When given a log, its destructor records whether the provider and utility globals
// were still set at that moment.
class RecordingDisplay : public TCMessageDisplay {
  public:
    explicit RecordingDisplay(std::vector<std::string>* freedLog = nullptr) : freedLog_(freedLog) {}
    ~RecordingDisplay() override {
        if (freedLog_ != nullptr) {
            freedLog_->push_back(std::string("display; provider ") +
                                 (gMessageProvider ? "alive" : "gone") + "; utility " +
                                 (gWinUtility ? "alive" : "gone"));
        }
    }
    void SetStyle(int32_t s) override { style = s; }
    void SetText(const std::string& t) override { text = t; }
    void SetFirstSetting(int32_t v) override { first = v; }
    void SetFlag(bool v) override { flag = v; }
    void SetSecondSetting(int32_t v) override { second = v; }
    std::string DefaultText() override { return "default"; }
    int32_t Show(const std::exception& e) override {
        shown = e.what();
        return 7;
    }
    int32_t style = -1, first = -1, second = -1;
    bool flag = false;
    std::string text, shown;

  private:
    std::vector<std::string>* freedLog_;
};

TEST_F(MessagesTest, CExceptionMsgHandsTheErrorToTheDisplay) {
    // The test never deletes the display. StartUpAndShutDownInOrder shows that the library's
    // teardown destroys whatever gMPObject holds.
    auto* display = new RecordingDisplay;
    gMPObject = display;
    // The arguments 5, true and 9 land in first, flag and second. The code 3 constructor gives
    // style 16, and the error's what() reaches Show.
    int32_t answer =
        CExceptionMsg(std::make_unique<ECInternalError>("boom", 3), 5, true, 9, 0, " ");
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(display->style, 16);
    EXPECT_EQ(display->text, "default");  // a blank text takes the display's default
    EXPECT_EQ(display->first, 5);
    EXPECT_TRUE(display->flag);
    EXPECT_EQ(display->second, 9);
    EXPECT_EQ(display->shown, "boom");

    CExceptionMsg(std::make_unique<std::runtime_error>("plain"), 0, false, 0, 0, "shown text");
    EXPECT_EQ(display->style, 16);  // not a library error
    EXPECT_EQ(display->text, "shown text");
    CExceptionMsg(std::make_unique<ECInternalError>(), 0, false, 0, 0, "");
    EXPECT_EQ(display->style, 0);  // the argument-less constructor leaves the style at 0
}

// The three globals are cleared when the library leaves scope. The display's destructor log proves
// it runs only after the provider and utility are already gone.
TEST(CommonLibrary, StartUpAndShutDownInOrder) {
    std::vector<std::string> log;
    {
        TCommonLibrary library;
        ASSERT_NE(gWinUtility, nullptr);
        ASSERT_NE(gMessageProvider, nullptr);
        gMPObject = new RecordingDisplay(&log);
    }
    EXPECT_EQ(gWinUtility, nullptr);
    EXPECT_EQ(gMessageProvider, nullptr);
    EXPECT_EQ(gMPObject, nullptr);
    // The display goes last, after the provider and the utility component.
    EXPECT_EQ(log, std::vector<std::string>{"display; provider gone; utility gone"});
}

}  // namespace
}  // namespace fendrake
