#pragma once

// The host's scripted mode: the steps a person would take, from the command
// line, run one after the other inside the host's message loop.
//
//   --script dbsync,grupo-modal,grupo-modeless,close-forms,screenshot=FILE,exit
//
// dbsync hands the session to the library; grupo-modal and grupo-modeless
// open the tax groups (a modal form ends by itself: the windows layer's
// scripting seam is on); close-forms closes the library's windows;
// screenshot=FILE saves a picture of the windows on screen; exit ends the
// library's session, unloads it and quits. The script always ends as exit
// does. Each step prints "<step>: ok" or "<step>: failed".

#include "erp/host/HostWindow.h"

#include <string>
#include <vector>

// The steps after --script, or nothing when the host runs for a person.
std::vector<std::string> ScriptSteps(const QStringList& arguments);

class HostScript {
public:
    HostScript(HostWindow& window, std::vector<std::string> steps);

    // Starts the steps once the message loop runs.
    void Start();
    // Every step succeeded.
    bool Succeeded() const { return succeeded_; }

private:
    void RunNext();
    bool Run(const std::string& step);

    HostWindow& window_;
    std::vector<std::string> steps_;
    std::size_t next_ = 0;
    bool ended_ = false;
    bool succeeded_ = true;
};
