#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exception.h"
#include "objects.h"

namespace fendrake {

// The common library's own exceptions. Each class passes its own identity to the
// base constructor, so that a blank message becomes the provider's text for the
// exact class being constructed.
class ECException : public Exception, public TObject {
  public:
    static TClass StaticClass();
    TClass ClassType() const override { return StaticClass(); }

    ECException(const std::string& message, int32_t code)
        : ECException(StaticClass(), message, code) {}
    ECException() : ECException(StaticClass()) {}

    int32_t ErrorCode() const { return errorCode_; }
    int32_t MessageStyle() const { return messageStyle_; }

  protected:
    ECException(TClass cls, const std::string& message, int32_t code);
    explicit ECException(TClass cls);

  private:
    int32_t errorCode_ = 0;
    int32_t messageStyle_ = 0;
};

#define FENDRAKE_EC_CLASS(Name, Base)                                                            \
    class Name : public Base {                                                                   \
      public:                                                                                    \
        static TClass StaticClass();                                                             \
        TClass ClassType() const override { return StaticClass(); }                              \
        Name(const std::string& message, int32_t code) : Base(StaticClass(), message, code) {}   \
        Name() : Base(StaticClass()) {}                                                          \
                                                                                                 \
      protected:                                                                                 \
        Name(TClass cls, const std::string& message, int32_t code) : Base(cls, message, code) {} \
        explicit Name(TClass cls) : Base(cls) {}                                                 \
    }

FENDRAKE_EC_CLASS(ECPermissionError, ECException);
FENDRAKE_EC_CLASS(ECRecordInsertNotAllowed, ECPermissionError);
FENDRAKE_EC_CLASS(ECRecordEditNotAllowed, ECPermissionError);
FENDRAKE_EC_CLASS(ECRecordDeleteNotAllowed, ECPermissionError);
FENDRAKE_EC_CLASS(ECIncompleteCode, ECException);
FENDRAKE_EC_CLASS(ECThisConstructorIsDisabled, ECIncompleteCode);
FENDRAKE_EC_CLASS(ECInternalError, ECException);
FENDRAKE_EC_CLASS(ECRuntimeError, ECException);
FENDRAKE_EC_CLASS(ECFormNotPermitted, ECRuntimeError);

#undef FENDRAKE_EC_CLASS

using TMsgParams = std::vector<std::string>;

// Maps a key (an exception class, a message identifier) to a text. The base class
// implements none of the lookups and reports each one as unimplemented.
class TCMessageProvider : public TObject {
  public:
    static TClass StaticClass();
    TClass ClassType() const override { return StaticClass(); }

    virtual std::string Message();
    virtual std::string Message(const TMsgParams& iMsgParams);
    virtual std::string Message(TClass iClass, const TMsgParams& iMsgParams, int iSubID);
    virtual std::string Message(const TObject& object, const TMsgParams& iMsgParams, int iSubID);
    virtual std::string Message(int iMsgID, const TMsgParams& iMsgParams);
    virtual std::string LanguageCode();
    virtual std::string LanguageName();
};

// Holds the texts of the library's exception classes.
class TCMessageProvider_BLHException : public TCMessageProvider {
  public:
    static TClass StaticClass();
    TClass ClassType() const override { return StaticClass(); }

    using TCMessageProvider::Message;
    std::string Message(TClass iClass, const TMsgParams& iMsgParams, int iSubID) override;
};

// The message display object that CExceptionMsg hands an exception to. Nothing in
// this program creates one; other programs of the library plug theirs in.
class TCMessageDisplay : public TObject {
  public:
    virtual void SetStyle(int32_t style) = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetFirstSetting(int32_t value) = 0;
    virtual void SetFlag(bool value) = 0;
    virtual void SetSecondSetting(int32_t value) = 0;
    virtual std::string DefaultText() = 0;
    virtual int32_t Show(const std::exception& error) = 0;
};

// The library's global utility component; it carries no state in this program.
class TWinUtility : public TObject {
  public:
    static TClass StaticClass();
    TClass ClassType() const override { return StaticClass(); }
};

extern TWinUtility* gWinUtility;
extern TCMessageProvider_BLHException* gMessageProvider;
extern TCMessageDisplay* gMPObject;

// Hands the exception to gMPObject and returns its answer. The exception is owned
// by the routine and freed on every path.
int32_t CExceptionMsg(std::unique_ptr<std::exception> error, int32_t firstSetting, bool flag,
                      int32_t secondSetting, int32_t result, std::string text);
// The same for the exception the caller is handling, which stays alive for its handler.
int32_t CExceptionMsg(const std::exception& handled, int32_t firstSetting, bool flag,
                      int32_t secondSetting, int32_t result, std::string text);

void ReportUnimplemented(const TObject& object, const std::string& description);

// Start-up and shutdown of the common library: creates gWinUtility, then
// gMessageProvider; on destruction frees gMessageProvider, gWinUtility, gMPObject.
class TCommonLibrary {
  public:
    TCommonLibrary();
    ~TCommonLibrary();
    TCommonLibrary(const TCommonLibrary&) = delete;
    TCommonLibrary& operator=(const TCommonLibrary&) = delete;
};

}  // namespace fendrake
