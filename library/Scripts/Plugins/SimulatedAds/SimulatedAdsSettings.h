#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the simulated consent, advertising and mediation services behave,
// read from SEPTET_SIM_ADS: comma-separated key=value settings,
//   consent=required|not-required|error   (default required)
//   fill=yes|no                           (default yes)
//   fail=none|load|show                   (default none)
//   delay=SECONDS                         (default 0.3, at most 60)
// e.g. "consent=not-required,fill=no,delay=0". A setting that cannot be read
// keeps its default and is named in a problem; the rest still apply.
struct SimulatedAdsSettings {
    // Whether the consent service asks with its form, answers that no form
    // is needed, or fails to update the consent information.
    enum class Consent { Required, NotRequired, Error };
    // Which step of an ad fails: none, every load, or every show.
    enum class Fail { None, Load, Show };

    inline static const std::string environmentVariable = "SEPTET_SIM_ADS";
    static constexpr double defaultDelaySeconds = 0.3;
    static constexpr double maxDelaySeconds = 60.0;

    Consent consent = Consent::Required;
    // false: every load answers that no ad is available.
    bool fill = true;
    Fail fail = Fail::None;
    // The time the services take to answer, on their own thread.
    double delaySeconds = defaultDelaySeconds;

    // Reads text; what cannot be read is appended to problems, one message
    // each, naming the setting and what it accepts.
    static SimulatedAdsSettings parse(std::string_view text, std::vector<std::string>& problems);
    // parse, with each problem written to the engine's log as a warning.
    static SimulatedAdsSettings fromText(std::string_view text);
    // fromText of the environment variable; the defaults when it is unset.
    static SimulatedAdsSettings fromEnvironment();

    // The settings in the variable's own form, every key given.
    std::string describe() const;

    friend bool operator==(const SimulatedAdsSettings&, const SimulatedAdsSettings&) = default;
};
