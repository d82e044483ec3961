#pragma once
// Hit testing and pointer event routing.
//
// An element takes input when it and all its ancestors are visible and it is armed (has a
// pointer handler and is enabled) or is an input blocker. The topmost such element under
// the point, in paint order, receives the press. A click is a press and a release on the
// same element. Pointer over/out follow the receiver and its ancestors.
//
// While the pointer is held down on the element that received the press, that element is
// "held": the display shows it pressed (see draw_list.h). Moving off it lets go of the
// look, moving back on shows it again, and the release ends it.
#include <memory>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

class Element;

class InputRouter {
public:
    // Topmost element taking input under the point, or nullptr.
    static Element* hitTest(Element& root, Point p);

    void down(Element& root, Point p);
    void up(Element& root, Point p);
    void move(Element& root, Point p);
    // The element that received the last press, if it is still alive.
    std::shared_ptr<Element> lastPressed() const { return lastPressed_.lock(); }
    // The element pressed and still under the pointer, if it is alive and answers presses.
    Element* held() const;
    // Where that element was when it received the press ("" when the press hit nothing):
    // known even when its handler took it off the display.
    const std::string& lastPressedPath() const { return lastPressedPath_; }
    Point pointer() const { return pointer_; }

private:
    void updateHover(Element& root, Point p);

    Point pointer_{-1, -1};
    std::weak_ptr<Element> pressed_;
    std::weak_ptr<Element> lastPressed_;
    std::weak_ptr<Element> held_;
    std::string lastPressedPath_;
    std::vector<std::weak_ptr<Element>> hovered_;  // receiver first, then its ancestors
};

}  // namespace rt
