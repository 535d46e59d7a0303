#include "backend/cheats/cheat_server.h"

namespace mv {
namespace {

// TODO(backend/cheats): the server's test operations, the offline cache's flush and the device's
// transaction of source Cheat; until then every cheat is refused and changes nothing.
void Refuse(const CheatDone& done) {
  if (done) done({.done = false, .why = "The server offers no test operations."});
}

}  // namespace

void CheatServer::SetLevel(int, const Referable&, CheatDone done) { Refuse(done); }
void CheatServer::SetGems(int, const Referable&, CheatDone done) { Refuse(done); }
void CheatServer::AddGems(int, const Referable&, CheatDone done) { Refuse(done); }
void CheatServer::SetBoosters(std::vector<std::pair<BoosterType, int>>, const Referable&,
                              CheatDone done) {
  Refuse(done);
}
void CheatServer::SetCardCounts(std::vector<std::pair<CardType, int>>, const Referable&,
                                CheatDone done) {
  Refuse(done);
}
void CheatServer::SetCardLevels(std::vector<std::pair<CardType, int>>, const Referable&,
                                CheatDone done) {
  Refuse(done);
}
void CheatServer::GrantShopRow(int, const Referable&, CheatDone done) { Refuse(done); }
void CheatServer::ResetAccount(const Referable&, CheatDone done) { Refuse(done); }

}  // namespace mv
