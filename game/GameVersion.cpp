// The game's name and version, shown in the log and the usage line.
namespace game {
extern const char* const kGameName = "Velvetmane";
extern const char* const kGameVersion = "0.1.0";
}  // namespace game
