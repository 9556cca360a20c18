/*
 * Declares the command line with CLI11, binding each option to a field of Options, and parses it
 * in one go. Value limits and forbidden combinations are part of the declarations, so a bad
 * command line is refused before anything runs. An option that is not given leaves its field as
 * the caller set it.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace fr::app {

// On false the caller should end with `exitCode`, which is also how a request for help returns; on
// true `exitCode` is left untouched.
bool ParseOptions(int argc, char** argv, Options& o, int& exitCode) {
  CLI::App app{
      "Five Rows: a lane-defence auto-battler. Plants fight the zombies of five rows on their own;\n"
      "you run the sun economy, the shop, the bench and the field."};
  app.add_flag("--headless", o.headless, "No window and no sound device; frames advance at a fixed time step");
  app.add_flag("--check", o.check, "Check the board's invariants after every frame; the first break ends the run with exit 3");
  app.add_option("--seed", o.seed, "Seed of the game's random numbers (default: from the clock, then logged)");
  app.add_option("--frames", o.frames, "Stop after this many frames");
  app.add_option("--seconds", o.seconds, "Stop after this many game seconds")->check(CLI::NonNegativeNumber);
  // The help shows the value `o.fps` holds at this moment. The range also rules out a division by
  // zero when the frame time is taken as 1 / fps: 1 gives a second, 1000 a millisecond.
  app.add_option("--fps", o.fps, "Frame rate of a headless run (fixed frame time)")->capture_default_str()->check(CLI::Range(1, 1000));
  app.add_option("--scene", o.scene, "Scene to start, by name or build index")->capture_default_str();
  app.add_option("--content", o.content, "Content folder (default: the installed or source content/)");
  app.add_option("--config-dir", o.configDir, "Folder of settings.json (default: $XDG_CONFIG_HOME/fiverows)");
  app.add_option("--input", o.input, "JSON file of timed input events to play")->check(CLI::ExistingFile);
  app.add_option("--dump", o.dump, "Write the whole live scene as JSON to this file at the end");
  app.add_option("--log-level", o.logLevel,
                 "Lowest level written to standard error: info, warning or error (a --log-file gets info and up)")
      ->capture_default_str()
      ->check(CLI::IsMember({"info", "warning", "error"}));
  app.add_option("--log-file", o.logFile, "Also write the log to this file");
  app.add_option("--screenshot", o.screenshot, "Write a PNG of the last frame (works headless)");
  // needs() and excludes() look up options by name at once, so the options they name must be
  // declared above them.
  app.add_option("--screenshot-at", o.screenshotAt, "Take the screenshot after this frame instead")->needs("--screenshot");
  app.add_option("--font", o.font, "Font file for the texts (default: the setting FontFile, else a Chinese font found through fontconfig)");
  app.add_option("--autoplay", o.autoplay,
                 "Let the autoplayer play, through the same input as a mouse: the full player, or \"naive\" for a newcomer")
      ->expected(0, 1)
      ->default_str("")
      ->check(CLI::IsMember({"", "full", "naive"}));
  app.add_option("--record", o.record,
                 "Write the run's record to this file: its seed and scene, each frame's time step and each input event it "
                 "received (a person's or the autoplayer's), for --replay (or its events for --input)");
  // A record brings its own seed, scene and input, so options that would set these are refused
  // beside it.
  app.add_option("--replay", o.replay,
                 "Play a run's record again: headless as fast as it goes, or in the window at its own pace (keys 1, 2, 3, "
                 "Space: its pace, four times, a quarter, pause), then yours to play on")
      ->check(CLI::ExistingFile)
      ->excludes("--input", "--autoplay", "--seed", "--scene");
  // Unlike --replay this allows --autoplay, which can take over once the record is caught up.
  app.add_flag("--continue", o.continueRun,
               "Continue the battle last quit midway (as the menu's \"继续游戏\" does): its record is caught up as fast as it "
               "goes, then the battle is yours (or the autoplayer's) where it stood")
      ->excludes("--input", "--seed", "--scene", "--replay");
  app.add_option("--stats", o.stats, "Write one JSON line per cleared wave to this file, and a final one when the run ends");
  app.add_flag("--until-outcome", o.untilOutcome, "Stop once the battle is won or lost (the summary's exit is \"outcome\")");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit() prints the help or the error. Help gives 0; the library's various error codes all
    // become 1.
    exitCode = app.exit(e) == 0 ? 0 : 1;
    return false;
  }
  return true;
}

}  // namespace fr::app
