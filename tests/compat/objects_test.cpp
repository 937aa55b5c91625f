/*
 * Checks that FreeAndNilNested frees a list or string list together with every object it holds, at
 * any depth, each container after its contents. It must skip null entries, leave a null reference
 * alone and set the reference to null afterwards. The Tracked classes append a name to a shared
 * log in their destructors, so the log order is the order of freeing. A last test checks that Text
 * ends every line with CRLF while Join puts the separator only between lines.
 */
#include "objects.h"

#include <gtest/gtest.h>

#include <vector>

namespace fendrake {
namespace {

// Records its own destruction so that the test sees what was freed, in which order.
class Tracked : public TObject {
  public:
    Tracked(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~Tracked() override { log_.push_back(name_); }

  private:
    // The log belongs to the test and must outlive this object, since the destructor writes to it.
    std::vector<std::string>& log_;
    std::string name_;
};

class TrackedStringList : public TStringList {
  public:
    TrackedStringList(std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {}
    ~TrackedStringList() override { log_.push_back(name_); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

class TrackedList : public TList {
  public:
    explicit TrackedList(std::vector<std::string>& log) : log_(log) {}
    ~TrackedList() override { log_.push_back("outer"); }

  private:
    std::vector<std::string>& log_;
};

TEST(FreeAndNilNested, NullReferenceIsLeftAlone) {
    TObject* object = nullptr;
    FreeAndNilNested(object);
    EXPECT_EQ(object, nullptr);
}

TEST(FreeAndNilNested, FreesEveryLevelInnermostFirst) {
    std::vector<std::string> log;
    auto* first = new TrackedStringList(log, "strings1");
    first->AddObject("a", new Tracked(log, "a"));
    first->Add("no object");
    first->AddObject("b", new Tracked(log, "b"));
    auto* second = new TrackedStringList(log, "strings2");
    auto* deeper = new TrackedStringList(log, "deeper");
    deeper->AddObject("c", new Tracked(log, "c"));
    second->AddObject("deeper", deeper);
    auto* outer = new TrackedList(log);
    outer->Add(first);
    // A null entry must be skipped, as must the string of first that carries no object.
    outer->Add(nullptr);
    outer->Add(second);

    TList* reference = outer;
    FreeAndNilNested(reference);

    EXPECT_EQ(reference, nullptr);
    // Traced order: first's objects a and b, then first itself; the null entry adds nothing; in
    // second, deeper's c, then deeper, then second; the outer list last.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a", "b", "strings1", "c", "deeper", "strings2", "outer"}));
}

TEST(FreeAndNilNested, PlainObjectIsFreedAndCleared) {
    std::vector<std::string> log;
    TObject* object = new Tracked(log, "plain");
    FreeAndNilNested(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"plain"});
}

TEST(TStrings, TextEndsEveryLine) {
    TStringList list;
    list.Add("a");
    list.Add("b");
    EXPECT_EQ(list.Text(), "a\r\nb\r\n");
    EXPECT_EQ(list.Join("\r\n"), "a\r\nb");
    EXPECT_STREQ(list.ClassName(), "TStringList");
}

}  // namespace
}  // namespace fendrake
