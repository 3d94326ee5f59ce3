/*
 * Turns script text into a list of events sorted by frame, then replays the events of one frame
 * into Input or Screen on request. Parse splits the text into lines and ParseLine expands each
 * into one or more events, so a compound verb such as a drag becomes plain moves, presses and
 * releases. Feed does a binary search on the list, which relies on the sort at the end of Parse.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace engine {
namespace {

// What a malformed line lacks; Parse adds the script's name and the line number.
[[noreturn]] void Fail(const std::string& why) {
    throw FormatError(why);
}

} // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& name) {
    InputScript script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // text.
        ++number;
        // The cut happens before the verb is known, so a '#' also ends the text of a "type" line.
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            script.ParseLine(line);
        } catch (const FormatError& e) {
            throw FormatError(name + " line " + std::to_string(number) + ": " + e.what());
        }
    }
    // The sort must be stable: events of one frame keep the order they were added in, so the move
    // of a "down" line still comes before its press.
    std::stable_sort(script.m_Events.begin(), script.m_Events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw FormatError("Cannot read input script " + path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return Parse(buffer.str(), "Input script \"" + path + "\"");
}

void InputScript::ParseLine(const std::string& line) {
    std::istringstream in(line);
    int frame = 0;
    std::string verb;
    // Reading stops at the first value that doesn't parse, and negative frames are refused here.
    if (!(in >> frame >> verb) || frame < 0) Fail("expected '<frame> <event>'");
    const auto point = [&](Vector2& p) {
        if (!(in >> p.x >> p.y)) Fail("expected X Y");
    };
    const auto done = [&] {
        std::string extra;
        if (in >> extra) Fail("unexpected '" + extra + "'");
    };
    Vector2 p;
    if (verb == "move" || verb == "down" || verb == "up") {
        point(p);
        int button = 0;
        // A missing button reaches the end of the line and leaves the default 0, while "down 5 5
        // x" stops at the x without reaching the end and fails.
        if (verb != "move" && !(in >> button) && !in.eof()) Fail("bad button");
        if (button < 0 || button > 2) Fail("button must be 0, 1 or 2");
        // Reading a missing or last button can set the stream's end and fail flags; without
        // clearing them done() could not look for extra words.
        in.clear();
        done();
        Add({frame, Kind::Move, p});
        if (verb == "down") Add({frame, Kind::Down, p, button});
        if (verb == "up") Add({frame, Kind::Up, p, button});
    } else if (verb == "tap") {
        point(p);
        done();
        Add({frame, Kind::Move, p});
        Add({frame, Kind::Down, p, 0});
        // The release waits a frame because Input compares button states once per frame; a press
        // and release fed together would leave no change to see.
        Add({frame + 1, Kind::Up, p, 0});
    } else if (verb == "drag") {
        Vector2 to;
        int frames = 0;
        point(p);
        point(to);
        if (!(in >> frames) || frames < 1) Fail("drag needs a frame count of at least 1");
        done();
        Add({frame, Kind::Move, p});
        Add({frame, Kind::Down, p, 0});
        // Each step is computed from the start point, so rounding doesn't build up. From x 0 to 8
        // in 4 frames the moves land on 2, 4, 6 and 8, and the release follows on the fifth frame
        // after the press.
        for (int i = 1; i <= frames; ++i)
            Add({frame + i, Kind::Move, p + (to - p) * (static_cast<float>(i) / static_cast<float>(frames))});
        Add({frame + frames + 1, Kind::Up, to, 0});
    } else if (verb == "touch") {
        int id = 0;
        std::string phase;
        if (!(in >> id >> phase)) Fail("expected touch ID PHASE X Y");
        point(p);
        done();
        // The order matters: the index found here is stored as the event's state, and Feed reads 0
        // and 1 as finger down and 3 as canceled.
        static const char* k_Phases[] = {"began", "moved", "ended", "canceled"};
        const auto it = std::find(std::begin(k_Phases), std::end(k_Phases), phase);
        if (it == std::end(k_Phases)) Fail("unknown touch phase '" + phase + "'");
        Add({frame, Kind::Touch, p, id, static_cast<int>(it - std::begin(k_Phases))});
    } else if (verb == "key" || verb == "keypress") {
        std::string name, state;
        KeyCode key;
        if (!(in >> name) || !TryParseKeyCode(name, key)) Fail("unknown key '" + name + "'");
        if (verb == "key") {
            if (!(in >> state) || (state != "down" && state != "up")) Fail("key state must be down or up");
            done();
            Add({frame, Kind::Key, {}, static_cast<int>(key), state == "down" ? 1 : 0});
        } else {
            done();
            Add({frame, Kind::Key, {}, static_cast<int>(key), 1});
            Add({frame + 1, Kind::Key, {}, static_cast<int>(key), 0});
        }
    } else if (verb == "type") {
        std::string typed;
        std::getline(in, typed);
        // Only the one space that separates the verb from the text is removed; further leading
        // spaces are typed.
        if (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
        if (typed.empty()) Fail("type needs a text");
        Event e{frame, Kind::Text, {}};
        e.text = typed;
        Add(e);
    } else if (verb == "screen") {
        int w = 0, h = 0;
        if (!(in >> w >> h) || w <= 0 || h <= 0) Fail("screen needs a positive width and height");
        done();
        Add({frame, Kind::Screen, {}, w, h});
    } else {
        Fail("unknown event '" + verb + "'");
    }
}

void InputScript::Feed(int frame) const {
    // Finds the first event at or after the frame; if none has exactly this frame, the loop ends
    // at once. Nothing is consumed, so a frame can be fed again.
    const auto first = std::lower_bound(m_Events.begin(), m_Events.end(), frame,
                                        [](const Event& e, int f) { return e.frame < f; });
    for (auto it = first; it != m_Events.end() && it->frame == frame; ++it) {
        switch (it->kind) {
        case Kind::Move:
            Input::FeedMousePosition(it->position);
            break;
        case Kind::Down:
            Input::FeedMouseButton(it->button, true);
            break;
        case Kind::Up:
            Input::FeedMouseButton(it->button, false);
            break;
        case Kind::Touch:
            // For touches, button holds the finger id. "ended" (2) gives down false and canceled
            // false; "canceled" (3) gives down false and canceled true.
            Input::FeedTouch(it->button, it->position, it->state < 2, it->state == 3);
            break;
        case Kind::Key:
            Input::FeedKey(static_cast<KeyCode>(it->button), it->state == 1);
            break;
        case Kind::Screen:
            Screen::SetResolution(it->button, it->state);
            break;
        case Kind::Text:
            Input::FeedText(it->text);
            break;
        }
    }
}

int InputScript::lastFrame() const {
    // The last element has the highest frame because Parse sorted the list; an empty script gives
    // -1.
    return m_Events.empty() ? -1 : m_Events.back().frame;
}

} // namespace engine
