#pragma once

// The host's command line and its scripted mode: the steps a person would
// take, run one after the other inside the host's message loop. The steps
// and what each does are the table in HostScript.cpp, which --help prints.
//
//   erp-host --script dbsync,grupo-modal,grupo-modeless,screenshot=FILE,exit
//   erp-host --script dbsync,fretes,select=5353;5354,record=out.jsonl,print=1,exit
//
// The script always ends as exit does, unless a step ended the host
// before. Each step prints "<step>: ok" or "<step>: failed", with what it
// found; a step that did not do what it says fails the run. However the
// host ended, "exit" says whether the library's session ended with it.

#include "erp/host/HostWindow.h"
#include "platform/rdprint/RDprint.h"

#include <string>
#include <vector>

struct HostCommand {
    enum class Kind { Interactive, Script, Help, Refused };
    Kind kind = Kind::Interactive;
    std::vector<std::string> steps;
    std::string problem;  // why the command line is refused
};

// The arguments after the program's name. The steps are checked before the
// host starts: an unknown or misspelt step, a step after exit, an empty
// list, "--script=..." and unknown options are refused.
HostCommand ParseCommandLine(const std::vector<std::string>& arguments);

// The options, every step, and the settings files the host reads.
std::string Usage(const std::string& hostSettings, const std::string& databaseSettings);

class HostScript {
public:
    HostScript(HostWindow& window, std::vector<std::string> steps);

    // Starts the steps once the message loop runs.
    void Start();
    // Once the message loop has ended: reports the end of the library's
    // session (the error it raised, empty when none) and a step the end
    // cut off.
    void Finish(const std::string& endError);
    // Every step did what it says, the end included.
    bool Succeeded() const { return succeeded_; }

private:
    struct Outcome {
        bool ok = true;
        std::string detail;  // what the step found, or why it failed
    };
    struct Step {
        const char* name;  // ending in '=' when a file follows
        const char* what;
        Outcome (HostScript::*run)(const std::string& file);
        const char* argument = "FILE";  // what follows the '=' in the usage
    };
    static const Step kSteps[];
    // The step a command-line item names, or nullptr.
    static const Step* Find(const std::string& item);

    friend HostCommand ParseCommandLine(const std::vector<std::string>& arguments);
    friend std::string Usage(const std::string& hostSettings, const std::string& databaseSettings);

    void RunNext();
    void Report(const std::string& step, const Outcome& outcome);
    Outcome Run(const std::string& item);

    Outcome DbSync(const std::string&);
    Outcome GruposModal(const std::string&);
    Outcome GruposModeless(const std::string&);
    Outcome CloseForms(const std::string&);
    Outcome Screenshot(const std::string& file);
    Outcome OpenFretes(const std::string&);
    Outcome SelectBills(const std::string& numbers);
    Outcome PrintTo(TRDDestino destino, const std::string& file);
    Outcome PrintToRecord(const std::string& file) { return PrintTo(TRDDestino::Registro, file); }
    Outcome PrintToPdf(const std::string& file) { return PrintTo(TRDDestino::ArquivoPdf, file); }
    Outcome PrintToText(const std::string& file) { return PrintTo(TRDDestino::ArquivoTexto, file); }
    Outcome PrintToPrinter(const std::string&);
    Outcome Print(const std::string& layout);
    Outcome PressKeys(const std::string& keys);
    Outcome ActivateHost(const std::string&);
    Outcome CloseHost(const std::string&);
    Outcome Exit(const std::string&);

    HostWindow& window_;
    std::vector<std::string> steps_;
    std::size_t next_ = 0;
    bool succeeded_ = true;
};
