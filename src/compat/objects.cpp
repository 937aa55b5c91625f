/*
 * Defines the class identities of the object model's base classes, the appending and joining of
 * string lists and object lists, and the recursive release that frees carried objects before their
 * container.
 */
#include "objects.h"

namespace fendrake {

TClass TObject::StaticClass() {
    static const TClassInfo info{"TObject", nullptr};
    return &info;
}

TClass TStrings::StaticClass() {
    static const TClassInfo info{"TStrings", TObject::StaticClass()};
    return &info;
}

TClass TStringList::StaticClass() {
    static const TClassInfo info{"TStringList", TStrings::StaticClass()};
    return &info;
}

TClass TList::StaticClass() {
    static const TClassInfo info{"TList", TObject::StaticClass()};
    return &info;
}

// Returns the new line's index, which is Count() - 1 after the append.
int TStrings::AddObject(std::string text, TObject* object) {
    lines_.push_back(Line{std::move(text), object});
    return Count() - 1;
}

// Lines "a" and "b" give "a\r\nb\r\n" here, but "a,b" from Join with ",".
std::string TStrings::Text(const std::string& lineEnd) const {
    std::string text;
    for (const Line& line : lines_) text += line.text + lineEnd;
    return text;
}

std::string TStrings::Join(const std::string& separator) const {
    std::string text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) text += separator;
        text += lines_[i].text;
    }
    return text;
}

int TList::Add(TObject* item) {
    items_.push_back(item);
    return Count() - 1;
}

void FreeAndNilNested(TObject*& object) {
    if (object == nullptr) return;
    // The TStrings cast also catches TStringList. Each child is freed before the container, and
    // its slot is nulled so the container no longer points at a freed object.
    if (auto* strings = dynamic_cast<TStrings*>(object)) {
        const int count = strings->Count();
        for (int i = 0; i < count; ++i) {
            TObject* child = strings->Objects(i);
            if (child == nullptr) continue;
            FreeAndNilNested(child);
            strings->SetObject(i, nullptr);
        }
    } else if (auto* list = dynamic_cast<TList*>(object)) {
        const int count = list->Count();
        for (int i = 0; i < count; ++i) {
            TObject* child = list->Items(i);
            if (child == nullptr) continue;
            FreeAndNilNested(child);
            list->SetItem(i, nullptr);
        }
    }
    delete object;
    object = nullptr;
}

}  // namespace fendrake
