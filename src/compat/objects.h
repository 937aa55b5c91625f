#pragma once

#include <string>
#include <vector>

namespace fendrake {

// A light class identity: one TClassInfo per class, compared by address and named.
struct TClassInfo {
    const char* name;
    const TClassInfo* parent;
};
using TClass = const TClassInfo*;

// Root of the small object model that FreeAndNilNested walks.
class TObject {
  public:
    virtual ~TObject() = default;
    static TClass StaticClass();
    virtual TClass ClassType() const { return StaticClass(); }
    const char* ClassName() const { return ClassType()->name; }
};

// A list of text lines, each of which may carry an object. The list does not own
// the objects; FreeAndNilNested releases them.
class TStrings : public TObject {
  public:
    static TClass StaticClass();
    TClass ClassType() const override { return StaticClass(); }

    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& Strings(int index) const {
        return lines_.at(static_cast<size_t>(index)).text;
    }
    TObject* Objects(int index) const { return lines_.at(static_cast<size_t>(index)).object; }
    void SetObject(int index, TObject* object) {
        lines_.at(static_cast<size_t>(index)).object = object;
    }
    int Add(std::string text) { return AddObject(std::move(text), nullptr); }
    int AddObject(std::string text, TObject* object);
    void Clear() { lines_.clear(); }

    // The lines joined, each followed by the separator.
    std::string Text(const std::string& lineEnd = "\r\n") const;
    // The lines joined by the separator, with nothing after the last.
    std::string Join(const std::string& separator) const;

  private:
    struct Line {
        std::string text;
        TObject* object;
    };
    std::vector<Line> lines_;
};

class TStringList : public TStrings {
  public:
    static TClass StaticClass();
    TClass ClassType() const override { return StaticClass(); }
};

// A list of object pointers, not owning them.
class TList : public TObject {
  public:
    static TClass StaticClass();
    TClass ClassType() const override { return StaticClass(); }

    int Count() const { return static_cast<int>(items_.size()); }
    TObject* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
    void SetItem(int index, TObject* item) { items_.at(static_cast<size_t>(index)) = item; }
    int Add(TObject* item);

  private:
    std::vector<TObject*> items_;
};

// Frees the object and, first, every object its string-list lines or list items
// carry, at any depth; then clears the caller's reference. A null reference is left alone.
void FreeAndNilNested(TObject*& object);

template <class T>
void FreeAndNilNested(T*& object) {
    TObject* base = object;
    object = nullptr;
    FreeAndNilNested(base);
}

}  // namespace fendrake
