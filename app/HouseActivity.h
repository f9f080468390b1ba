// The calls the shell makes into a house's running activity; an activity overrides the ones it answers.
#pragma once

class GameMediator;

class HouseActivity {
public:
    virtual ~HouseActivity() = default;

    // The house's story card has gone (where its record says the card starts the activity).
    virtual void initUI() {}
    // The menu bar opens or closes over the activity.
    virtual void menuOpened() {}
    virtual void menuClosed() {}
    // The menu's next button, where the house's record leaves it to the activity.
    virtual void onNextButton() {}
    // Whether the work the next button waits for is done (a record's leadToWhenDone).
    virtual bool isWorkDone() const { return false; }
    // A rewarded video became ready: mark the items still locked (a record's addRewardIcons).
    virtual void addRewardIcon() {}
    // The photo panel its own camera opened was closed (the corset decoration shows its result).
    virtual void photoPanelClosed() {}

    // The mediator of the current house (tag 1111 under the scene host); null without one.
    static GameMediator* runningMediator();
    // Its activity calls; null when it answers none or when the current house has no record.
    static HouseActivity* running();
};
