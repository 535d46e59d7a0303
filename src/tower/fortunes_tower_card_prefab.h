// One of the four cards of a tower floor: face-down until the pick, floating idly while the player
// chooses, handing a tap to the run's controller, and turning to show its face. The turn is a
// horizontal squeeze through nothing and out again, the face taking the back's place half-way, so
// that no face ends mirrored. A card of type `None` is the rat.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/text/text_format.h"
#include "foundation/records/card.h"

namespace mv {

class FortunesTowerContoller;
class Image;
class Node;
class Text;

class FortunesTowerCardPrefab : public Component {
 public:
  static constexpr int kIdlePoints = 10;
  /// The card's rectangle, in pixels.
  static constexpr Vec2 kSize{240, 320};
  /// How far beside its place on the table a card is created.
  static constexpr float kSpawnOffset = 400;
  static constexpr float kFlipSeconds = 0.2f;
  /// Idle speed, in pixels a second.
  static constexpr float kIdleSpeed = 14;

  /// Slides sideways through the turn, in pixels, so that the two ways of turning differ.
  static constexpr float kTurnSway = 14;
  static constexpr float kOpenedSoundDelay = 0.14f;
  static constexpr float kJackpotSoundDelay = 0.05f;

  /// A face-down card under `parent`, switched off: the controller's card template.
  static FortunesTowerCardPrefab& Build(Node& parent);

  void InitCard(Vec2 pos, CardType cardType, int index, int count);
  /// The card's tap: hands the pick to the controller while it takes taps.
  void CardSelected();
  /// Turns the card face-up; `turnInverse` turns it the other way round.
  void FlipCard(bool turnInverse, bool isSelectedCard);
  void SetTurnedCardSprite();
  void StartIdle();
  /// Stops the idle float and the tilts of every card.
  void StopIdle();
  /// 1 jackpot floor, 2 super jackpot floor.
  void EnableJackPotEffects(int x);

  /// Shows the card as the rat: rat face, no icon, no count. The first floor's rule turns a dealt
  /// card into it.
  void DressAsRat();

  Ref<FortunesTowerContoller> ftcRef;
  /// Holds everything drawn, and turns; the card's own node moves, scales and tilts.
  Ref<Node> face;
  /// The face's frame; hidden while face-down.
  Ref<Image> imgFrame;
  /// The face's reward icon; it flies to the earned strip after a good pick.
  Ref<Image> imgCard;
  /// The back, replaced by the face background when the card turns.
  Ref<Image> cardBack;
  Ref<Text> textCount;
  Ref<Text> textLiveGem;
  /// Reward icons: Gem100, Gem250, Gem500, every lives card, the seven boosters, the rat.
  std::array<std::string, 12> sprtArr;
  /// Face frames: gems, lives, boosters.
  std::array<std::string, 3> frameSprt;
  /// Face backgrounds after turning: gems, lives, boosters, rat.
  std::array<std::string, 4> sprtTurnedCards;
  /// Backs: 1 jackpot floor, 2 super-jackpot floor; an ordinary floor keeps the template's.
  std::array<std::string, 3> sprtCardBacks;
  int index = 0;
  CardType cardType = CardType::None;
  int count = 0;
  /// The count's lettering on lives and gem cards.
  TextStyle matHeart, matGem;
  /// Shines of the picked card: 0..3 boosters, 4..7 gems, 8..11 lives.
  std::array<Ref<Node>, 12> selectedShineAnims;
  std::vector<Ref<Node>> jackpotParticles;
  std::vector<Ref<Node>> superJackpotParticles;
  /// Points around the card, children of it, for the idle float.
  std::array<Ref<Node>, kIdlePoints> idlePoints;
  /// Their positions in the card's parent, measured once.
  std::array<Vec2, kIdlePoints> idlePointVectors{};
  bool isCardPointsSet = false;
  bool canIdle = true;

 private:
  /// The face by `cardType`, as the deal or the first floor's rule leaves it.
  void DressFace();
  /// 0 gems, 1 lives, 2 boosters, or -1.
  int Family() const;
};

}  // namespace mv
