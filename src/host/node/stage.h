/// What the nodes of a running client share: the screen's size, the clock, input, and the frame's bookkeeping.
#pragma once

#include "host/node/keyboard.h"
#include "host/node/parsed_files.h"
#include "host/node/touch_dispatcher.h"

#include <exception>

namespace moru::host {

/// The director owns the stage. There is one at a time.
class Stage {
public:
    using ErrorHandler = std::function<void(const std::exception&)>;

    explicit Stage(Size visibleSize);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Throws std::logic_error when there is no director.
    static Stage& current();
    /// Holds a node to the end of the frame, if there are frames.
    static void keepAlive(NodePtr node);

    Size getVisibleSize() const { return _visibleSize; }
    double getTime() const { return _time; }
    TouchDispatcher& touches() { return _touches; }
    Keyboard& keyboard() { return _keyboard; }
    ParsedFiles& parsedFiles() { return _parsedFiles; }

    /// The tree that gets touches: none during a transition.
    Node* getTouchRoot() const { return _touchRoot; }
    void setTouchRoot(Node* root) { _touchRoot = root; }

    /// The four steps in the life of a root node and its descendants.
    void enter(Node& root);
    void finishEntering(Node& root);
    void startLeaving(Node& root);
    void exit(Node& root);

    /// Moves the clock and runs actions and updates.
    void advance(double dt);
    /// Lets go of the nodes that were removed during the frame.
    void endFrame();

    void setErrorHandler(ErrorHandler handler) { _errorHandler = std::move(handler); }
    /// Runs a callback of the game. What it throws goes to the error handler, or to the caller when there is none.
    template <class Callback>
    void guard(Callback&& callback)
    {
        try {
            std::forward<Callback>(callback)();
        } catch (const std::exception& error) {
            if (!_errorHandler)
                throw;
            _errorHandler(error);
        }
    }

private:
    friend class Node;

    void advanceActions(double dt);

    Size _visibleSize;
    double _time = 0;
    TouchDispatcher _touches{*this};
    Keyboard _keyboard;
    ParsedFiles _parsedFiles;
    Node* _touchRoot = nullptr;
    ErrorHandler _errorHandler;
    /// Only these are visited by `advance`, so a large, still scene costs nothing.
    std::vector<NodePtr> _animated;
    std::vector<NodePtr> _removed;
};

} // namespace moru::host
