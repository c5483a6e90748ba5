#pragma once

#include "engine/Actions.h"
#include "support/Inspection.h"

/// The engine with no game on it, running an empty layer.
class Stage : public driver::Driver {
public:
    explicit Stage(const driver::Options& options = {}) : Driver(options)
    {
        engine::runner().openView("stage");
        engine::runner().switchTo(std::make_unique<engine::Scene>(std::make_unique<engine::Layer>()));
        step();
        takeEvents();
    }

    template <class Kind = engine::Node, class... Arguments>
    Kind& add(Arguments&&... arguments)
    {
        return *layer()->add(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
    }

    /// A call-back that notes its name and the frames stepped since the stage was set, as "name@3".
    [[nodiscard]] std::function<void()> noting(const std::string& name)
    {
        return [this, name] { notes.push_back(name + "@" + std::to_string(frame() - 1)); };
    }
    [[nodiscard]] engine::Action note(const std::string& name) { return engine::actions::call(noting(name)); }

    Lines notes;
};
