// Keeps the game library non-empty while a subsystem folder has no sources yet.
namespace wendra::game {
int anchor = 0;
}
