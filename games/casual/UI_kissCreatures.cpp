// The creatures of the kiss game: their listeners, the planning of warnings, and each catch or miss.
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "games/casual/KissAssets.h"
#include "games/casual/KissCreatures.h"
#include "games/casual/UI_kiss.h"
#include "state/DesignPoints.h"
#include "state/GameOther.h"
#include "state/SpineNode.h"

namespace {

// Shared by every creature, whichever parent it hangs from.
const engine::Vec2 kCreaturePosition = kDesignCentre;
constexpr float kPlanDelay = 2.0f;
constexpr float kSignBlinkTime = 2.0f;
constexpr int kSignBlinks = 3;
constexpr float kDwarfMix = 0.2f;
constexpr const char* kIdle = "daiji";
// The warning animation. Its completion, not its start, decides between a catch and a miss.
constexpr const char* kOmen = "qianzhao";

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Sets a 0.2 s blend for the six ordered pairs of three different animations. The warning is not
// among them, so changes to or from it get no blend here.
void mixDwarf(SpineNode* dwarf) {
    const char* names[] = {"daiji", "ganrao_chenggong", "ganrao_shibai"};
    for (const char* from : names) {
        for (const char* to : names) {
            if (from != to) {
                dwarf->setMix(from, to, kDwarfMix);
            }
        }
    }
}

}  // namespace

// Two numberings meet here: the list index follows kiss::creatures() and addresses _disturbers,
// while d follows kiss::disturbers() and reaches its creature through listIndex. The push order
// must therefore match the creature table.
void UI_kiss::createCreatures() {
    const auto& creatures = kiss::creatures();
    for (int i = 0; i < kiss::kCreatureCount; ++i) {
        const KissCreature& creature = creatures[i];
        engine::Node* parent = layoutChild(creature.parent);
        // A missing parent keeps the creature on the layout, so it is never left without an owner.
        engine::Node* owner = parent ? parent : (readerUINode ? readerUINode : this);
        SpineNode* skeleton = GameOther::create_skeleton(owner, creature.skeleton, kIdle, kCreaturePosition, true);
        _disturberNames.push_back(creature.skeleton);
        _disturbers.push_back(skeleton);
    }
    for (int d = 0; d < kiss::kDisturberCount; ++d) {
        SpineNode* creature = _disturbers[kiss::disturbers()[d].listIndex];
        if (d == kiss::kBushDisturber) {
            listenAsBush(creature);
        } else {
            listenAsDisturber(creature, d);
        }
    }
    for (int i = 0; i < kiss::kCreatureCount; ++i) {
        if (creatures[i].kind == KissCreatureKind::decoration) {
            listenAsDecoration(_disturbers[i]);
        }
    }
    // List index 0 is taken to be the dwarf; reordering the creature table would blend another
    // creature.
    mixDwarf(_disturbers[0]);
    for (SpineNode* creature : _disturbers) {
        creature->setAnimation(0, kIdle, true);
        // Uses the start and end slots, so it does not displace the complete listeners set above.
        listenForFailAnimations(creature);
    }
}

// One flag serves all creatures. The partial match covers "ganrao_shibai" as well as the bush's
// "ganrao_shibaiciwei" and "ganrao_shibaituzi". While it is set, onTouchBeganVirtual treats a new
// touch as a catch.
void UI_kiss::listenForFailAnimations(SpineNode* creature) {
    creature->setStartListener([this](engine::TrackEntry* entry) {
        if (contains(entry->getAnimationName(), "shibai")) {
            _failAnimPlaying = true;
        }
    });
    creature->setEndListener([this](engine::TrackEntry* entry) {
        if (contains(entry->getAnimationName(), "shibai")) {
            _failAnimPlaying = false;
        }
    });
}

void UI_kiss::listenAsDisturber(SpineNode* creature, int d) {
    const bool dog = kiss::disturbers()[d].listIndex == kiss::kDogListIndex;
    creature->setCompleteListener([this, creature, d, dog](engine::TrackEntry* entry) {
        // Whatever completes other than the warning leads back to idle, and for the dog also
        // restarts its looping sound, which stops when the warning completes.
        if (entry->getAnimationName() != kOmen) {
            creature->setAnimation(0, kIdle, true);
            if (dog) {
                GameSoundManager::playLoopEffect(kKissdog1Sound);
            }
            return;
        }
        if (dog) {
            GameSoundManager::stopLoopEffect(kKissdog1Sound);
        }
        // The phase is read at the end of the warning, so a player who lets go before then gets a
        // miss even if the kiss was on when the sign began to blink.
        disturberOutcome(creature, d, getIsKissing());
    });
}

void UI_kiss::disturberOutcome(SpineNode* creature, int d, bool kissing) {
    const KissDisturber& disturber = kiss::disturbers()[d];
    if (kissing) {
        playLater(disturber.catchSound, disturber.catchDelay);
        creature->setAnimation(0, "ganrao_chenggong", false);
        // _readyForDisturb stays false on a catch; drainDone sets it once the bars have stopped
        // draining.
        shineAndRestart();
        return;
    }
    creature->setAnimation(0, "ganrao_shibai", false);
    playLater(disturber.missSound, disturber.missDelay);
    // The next warning still waits until this creature is idle again, because randomAnimation
    // checks them all.
    _readyForDisturb = true;
}

void UI_kiss::listenAsBush(SpineNode* creature) {
    creature->setCompleteListener([this, creature](engine::TrackEntry* entry) {
        if (entry->getAnimationName() == kOmen) {
            bushOutcome(creature, getIsKissing());
        } else {
            creature->setAnimation(0, kIdle, true);
        }
    });
}

// A hedgehog (1) or a rabbit (0) comes out of the bush.
void UI_kiss::bushOutcome(SpineNode* creature, bool kissing) {
    // Drawn once for either outcome; the sounds are the same for both animals.
    const bool hedgehog = engine::randomInt(0, 1) == 1;
    const KissDisturber& bush = kiss::disturbers()[kiss::kBushDisturber];
    if (kissing) {
        creature->setAnimation(0, hedgehog ? "ganrao_chenggongciwei" : "ganrao_chenggongtuzi", false);
        playLater(bush.catchSound, bush.catchDelay);
        shineAndRestart();
        return;
    }
    creature->setAnimation(0, hedgehog ? "ganrao_shibaiciwei" : "ganrao_shibaituzi", false);
    playLater(bush.missSound, bush.missDelay);
    _readyForDisturb = true;
}

// An animation whose name contains "ganrao" returns to idle, and any other that completes reopens
// planning. The flag alone starts nothing: randomAnimation has its own checks.
void UI_kiss::listenAsDecoration(SpineNode* creature) {
    creature->setCompleteListener([this, creature](engine::TrackEntry* entry) {
        if (contains(entry->getAnimationName(), "ganrao")) {
            creature->setAnimation(0, kIdle, true);
        } else {
            _readyForDisturb = true;
        }
    });
}

void UI_kiss::updateAnimationCheck(float) { randomAnimation(); }

// Polled by the "updateAnimationCheck" schedule. It plans a warning only if one is wanted, none is
// already pending and every creature is idle; a creature with no current animation counts as busy.
void UI_kiss::randomAnimation() {
    if (!_readyForDisturb || isScheduled("updatePlayAnimation")) {
        return;
    }
    for (SpineNode* creature : _disturbers) {
        engine::TrackEntry* current = creature->getCurrent(0);
        if (!current || current->getAnimationName() != kIdle) {
            return;
        }
    }
    // Cleared before the 2 s wait and set again after the outcome, so warnings do not pile up.
    _readyForDisturb = false;
    scheduleOnce([this](float dt) { updatePlayAnimation(dt); }, kPlanDelay, "updatePlayAnimation");
}

void UI_kiss::updatePlayAnimation(float) {
    engine::randomInt(0, 1);
    int d = _lastDisturber;
    // Redraws until the number differs from the last one, so no creature warns twice running; with
    // 0 last, draws of 0 and then 1 give 1. The loop needs at least two disturbers to end. As
    // _lastDisturber starts at 0, the first pick is never 0.
    while (d == _lastDisturber) {
        d = engine::randomInt(0, kiss::kDisturberCount - 1);
    }
    _lastDisturber = d;
    engine::log("lastrandom:%d", d);
    zhenGanrao(d);
}

// Expects a valid index into kiss::disturbers(), not a list index. The warning does not loop, so
// its complete listener goes on to the outcome.
void UI_kiss::zhenGanrao(int d) {
    const KissDisturber& disturber = kiss::disturbers()[d];
    _disturbers[disturber.listIndex]->setAnimation(0, kOmen, false);
    blinkSign(disturber.sign);
}

void UI_kiss::blinkSign(const std::string& sign) {
    if (engine::Node* node = layoutChild(sign)) {
        // Ends on Hide so the sign is left hidden after its three blinks. The alarm below plays
        // even if the layout lacks the sign.
        node->runAction(engine::Sequence::create(
            engine::Show::create(), engine::Blink::create(kSignBlinkTime, kSignBlinks), engine::Hide::create()));
    }
    GameSoundManager::playEffect("kissalarm.mp3");
}

void UI_kiss::stopPlanning() {
    // Both keys must go, since a pick may already be waiting out its 2 s. A warning already under
    // way still completes, and showResult has ended the kiss first, so it counts as a miss.
    unschedule("updateAnimationCheck");
    unschedule("updatePlayAnimation");
    _readyForDisturb = false;
}
