#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// A script of input events per frame, for tests and the headless player's --input FILE.
//
// One event per line: `<frame> <event> <arguments>`; frames count from 0 (the first frame the
// player runs) and lines may come in any order; `#` starts a comment. Events (positions in pixels
// from the bottom-left corner, button 0 = primary):
//   <f> move X Y                 mouse to (X, Y)
//   <f> down X Y [button]        mouse to (X, Y) and press
//   <f> up X Y [button]          mouse to (X, Y) and release
//   <f> tap X Y                  press at f, release at f+1
//   <f> drag X1 Y1 X2 Y2 N       press at (X1, Y1) at f, move evenly to (X2, Y2) over frames
//                                f+1..f+N, release at f+N+1
//   <f> touch ID began|moved|ended|canceled X Y
//   <f> key NAME down|up         NAME as KeyCode names it ("Space", "N", "Alpha1")
//   <f> keypress NAME            down at f, up at f+1
//   <f> screen W H               screen size in pixels
//   <f> type TEXT                the rest of the line typed as text
// A malformed line fails the load with a FormatError "<name> line N: <what was expected>", where the
// name is "Input script" for a text and `Input script "<path>"` for a file.
class InputScript {
public:
    static InputScript Parse(const std::string& text, const std::string& name = "Input script");
    static InputScript Load(const std::string& path);

    // Feeds the events of `frame` to Input (call before Input::BeginFrame of that frame).
    void Feed(int frame) const;
    int lastFrame() const;
    size_t eventCount() const { return m_Events.size(); }

private:
    enum class Kind { Move, Down, Up, Touch, Key, Screen, Text };
    struct Event {
        int frame;
        Kind kind;
        Vector2 position;
        int button = 0;        // mouse button, touch id, key code or screen width
        int state = 0;         // key: 1 down; touch: 0 began, 1 moved, 2 ended, 3 canceled; screen height
        std::string text = {}; // typed text
    };

    void Add(Event e) { m_Events.push_back(e); }
    void ParseLine(const std::string& line);

    std::vector<Event> m_Events;
};

} // namespace engine
