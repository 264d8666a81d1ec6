"""The game controller and the small holders beside it: the advert banner, the look-sensitivity
holder, the three single-item placers, and the wiring of the day cycle and of Wendra's return
to the objects the rest of the house builds."""

import items
import rig
import ui
from kit import obj


def day_wiring(reg):
    """startNewDay's references, by the names of its data model."""
    # Each day's field is the picture of the title the interface builds for it.
    days = {field: f"Canvas/DayTitles/{field}Text/{field}" for field, _ in ui.DAYS}
    w = {
        # The first title fades in at half the speed the later fades use.
        "fadeTextSpeed": 0.5,
        "blackScreenTexture": reg["ui.FadeScreen"],
        **days,
        "day1Text": "Canvas/DayTitles/day1Text",
        "animationHolder": reg["playerInBedCam"],
        "playerInBed": reg["PlayerInBed"],
        "Player": reg["Player"],
        "clipPlaneHolder": reg["Main Camera"],
        "joystick": reg["ui.JoystickParent"],
        "joystickTexture": f"{reg['ui.JoystickParent']}/Joystick",
        "joystickRingTexture": f"{reg['ui.JoystickParent']}/JoystickRing",
        "crouchButton": reg["ui.CrouchButtonParent"],
        "optionButton": reg["ui.OptionButton"],
        "mittPrick": reg["ui.mittPrick"],
        "Wendra": reg["Wendra"],
        "soundHolder": reg["PlayerInBedSounds"],
        "soundHolder2": reg["SoundHolder"],
        "musicHolder": reg["MusicHolder"],
        "musicHolderNightmare": reg["MusicHolderNightmare"],
        "kliverUrBedLjud": reg["kliverUrBedLjud"],
        "KnarrandeGolv": reg["KnarrandeGolv"],
        "KnarrandeGolvExtreme": reg["KnarrandeGolvExtreme"],
        "savedValue": "SensitivityHolder",
    }
    for n, count in ((1, 7), (2, 5), (3, 6), (4, 7), (5, 7)):
        for i in range(1, count + 1):
            name = f"OP{n}" if i == 1 else f"OP{n}_{i}"
            w[name] = reg[name]
    w.update({
        "tavla": reg["tavla"],
        "tavelBitPlace1": reg["tavelBitPlace1"],
        "tavelBitPlace2": reg["tavelBitPlace2"],
        "tavelBitPlace3": reg["tavelBitPlace3"],
        "playerGetExtraDay": "Canvas/Messages/playerGetExtraDay",
        "WendraMessage": "Canvas/Messages/WendraMessage",
        "bloodHanging": reg["bloodHanging"],
        "rats": reg["rats"],
    })
    # The later mornings.
    for field, _ in ui.DAYS[1:]:
        w[f"{field}Text"] = f"Canvas/DayTitles/{field}Text"
    w.update({
        "bloodscreenDay4": "Canvas/bloodscreenDay4",
        "bloodOnBed": reg["bloodOnBed"],
        "doorRoom2": reg["doorRoom2"],
        "haveToLeaveText": "Canvas/Messages/haveToLeaveText",
        "allBedButtons": reg["ui.AllBedButtons"],
        "WendraEye": reg["WendraEyes"],
        "WendraEyeColor": reg["WendraEyeColor"],
        "Teddy": "Templates/Teddy",
        "TeddyPos": reg["TeddyPos"],
        "gameController": "GameController",
        "playerCam": reg["Main Camera"],
    })
    return w


def inventory_wiring(reg):
    """What the player carries: each item's hand copy and template, the drop points, the buttons
    that come and go with what is carried, and the texts."""
    return {
        "Wendra": reg["Wendra"],
        "gameController": "GameController",
        "mittenRing": reg["ui.mittenRing"],
        "pickUpButton": reg["ui.pickUpButton"],
        "dropPoint": reg["dropPoint"],
        "dropPointFreezeTrap": reg["dropPointFreezeTrap"],
        "dropObjectButton": reg["ui.dropObjectButton"],
        "arrowButton": reg["ui.arrowButton"],
        "sprayButton": reg["ui.sprayButton"],
        "useRemoteButton": reg["ui.useRemoteButton"],
        **items.faces(reg),
        "oldShotgunAnim": f"{reg['Hand']}/oldShotgun",
        "shootButton": reg["ui.shootButton"],
        **ui.hint_wiring(reg),
    }


def resets(reg):
    """What both ends of a day put back the same way: the player in bed, Wendra at her start, the
    controls of play, the ray holders, the hide buttons and the ambience."""
    stick = reg["ui.JoystickParent"]
    w = {
        "blackScreenTexture": reg["ui.FadeScreen"],
        # The day cycle: its newDay starts the next day, and its resetDays closes the house.
        "daysCountHolder": "GameController",
        "playerBedAnim": reg["playerInBedCam"],
        # The lying player, as the opening hides it when the player gets up.
        "playerInBedCam": reg["PlayerInBed"],
        "Wendra": reg["Wendra"],
        "Player": reg["Player"],
        "PlayerStartPos": reg["PlayerStartPos"],
        "WendraStartPos": reg["WendraStartPos"],
        "playerCam": reg["Main Camera"],
        "joystick": stick,
        "joystickTexture": f"{stick}/Joystick",
        "joystickRingTexture": f"{stick}/JoystickRing",
        "crouchButton": reg["ui.CrouchButtonParent"],
        "optionButton": reg["ui.OptionButton"],
        "mittPrick": reg["ui.mittPrick"],
        "DoorHolder": reg["DoorRay"],
        "PickUpHolder": reg["PickUpRay"],
        # The buttons that come with what is carried: fire, spray, the remote.
        "shootButtonHolder": reg["ui.DiffButtons"],
        "remoteAndSprayButtonParent": reg["ui.DiffButtons"],
        "soundHolder2": reg["SoundHolder"],
        "teddyMusicHolder": reg["TeddyMusic"],
        "wendraHuntMusicHolder": reg["HuntMusic"],
        "furnitureHolder": "GameController",
    }
    for i in (1, 2, 3):
        w[f"bedButton{i}"] = reg[f"ui.bedButton{i}"]
    return w


def end_day_wiring(reg):
    """The end of a day after a capture."""
    return {
        **resets(reg),
        "gameController": "GameController",
        "playerHead": reg["PlayerHead"],
        "swipe": reg["ui.LookArea"],
        # The beds of the places the player may be taken from, put back for a morning in the
        # house: the garden's and the cellar's (the well's shaft's too) go down, the house's comes up.
        "Sound1": reg["ambience.garden"],
        "Sound2": reg["ambience.house"],
        "Sound3": reg["ambience.cellar"],
        "prisonDoor": reg["prisonDoor"],
        "Spider": reg["Spider"],
        "spraySoundHolder": reg["SpraySound"],
        "sprayButton": reg["ui.sprayButton"],
        "remoteButton": reg["ui.useRemoteButton"],
    }


def under_bed_wiring(reg):
    """The end of a day after Wendra pulls the player out from under a bed."""
    w = {
        **resets(reg),
        "spraySoundholder": reg["SpraySound"],
        "allBedButtons": reg["ui.AllBedButtons"],
        "dropButton": reg["ui.dropObjectButton"],
    }
    for i in (1, 2, 3):
        w[f"bedCam{i}Holder"] = reg[f"underBed{i}"]
        w[f"bedCam{i}"] = reg[f"BedCam{i}"]
    return w


def reset_day_wiring(reg):
    """The doors, drawers and cupboards the end of a day closes."""
    keys = ([f"door{i}" for i in range(1, 11)] + [f"loda{i}" for i in range(1, 13)] + ["kylDoor"] +
            [f"kitchenDoor{i}" for i in range(1, 7)] + [f"vitrinDoor{i}" for i in range(1, 5)])
    return {k: reg[k] for k in keys}


def game_over_wiring(reg):
    """The game over's references the house has so far; its staging comes with it."""
    return {
        "blackScreenTexture": reg["ui.FadeScreen"],
        "player": reg["Player"],
        "wendra": reg["Wendra"],
        "gameController": "GameController",
        "musicHolder": reg["MusicHolder"],
        "musicHolderNM": reg["MusicHolderNightmare"],
        # The house's own background, silenced for the guillotine.
        "BGnoiceHolder": reg["SoundHolder"],
        "playerInBed": reg["PlayerInBed"],
    }


def freeze_wiring(reg):
    """What a freeze trap's hold takes away from the player and gives back."""
    return {
        "FreezeScreen": reg["ui.FreezeScreen"],
        "FreezeScreenTexture": reg["ui.FreezeScreen"],
        "Wendra": reg["Wendra"],
        "footstepScriptHolder": reg["Main Camera"],
        "player": reg["Player"],
        "playerHead": reg["PlayerHead"],
        "WendraEye": reg["WendraEyes"],
        "crawlButtonParent": reg["ui.CrouchButtonParent"],
        "joystick": reg["ui.JoystickParent"],
        "allBedButtons": reg["ui.AllBedButtons"],
        "doorRay": reg["DoorRay"],
        "pickUpRay": reg["PickUpRay"],
        "iceBreakSoundHolder": reg["IceBreakSound"],
    }


def picture_trigger(reg):
    """The volume before the picture frame where carried pieces go in."""
    hand = reg["Hand"]
    w = {"gameController": "GameController"}
    for i in range(1, 5):
        w[f"tb{i}Ram"] = reg[f"tb{i}Ram"]
    for i in range(1, 5):
        w[f"tb{i}Hand"] = f"{hand}/tb{i}"
    w.update({"dropObjectButton": reg["ui.dropObjectButton"], "mittenRing": reg["ui.mittenRing"],
              "soundHolder": reg["SoundEffects"]})
    return w


def build(reg, with_day=True):
    comps = {
        "FetchAds": {"blackScreen": reg["ui.BlackScreen"], "optionMenu": reg["ui.OptionMenu"], "wendra": reg["Wendra"]},
        "setGameQuality": {},
        "PlayerFreeze": freeze_wiring(reg),
        "wendraRestart": rig.restart(reg),
        "InventoryController": inventory_wiring(reg),
        # The car's state: of it the hand only ever writes whether the car key is carried.
        "checkTheCar": {"wendra": reg["Wendra"], "needCarKeyText": reg["ui.NeedcarKeyText"]},
        "playerInBeartrap": {},
    }
    if with_day:
        comps["startNewDay"] = day_wiring(reg)
        comps["resetDay"] = reset_day_wiring(reg)
        comps["endDay"] = end_day_wiring(reg)
        comps["playerCaughtUnderBed"] = under_bed_wiring(reg)
        comps["playerDead"] = game_over_wiring(reg)
    out = [
        obj("GameController", comps=comps),
        obj("Adverts", comps={"ShowBanner": {}}),
        obj("SensitivityHolder", comps={"saveSensitivityData": {}}),
    ]
    if with_day:
        places = (("RandomKeyPlace", "keyPlace", 3), ("RandomKofotPlace", "kofotPlace", 3),
                  ("RandomDunkPlace", "dunkPlace", 4))
        for comp, prefix, n in places:
            out.append(obj(comp, comps={comp: {f"{prefix}{i}": reg[f"{prefix}{i}"] for i in range(1, n + 1)}}))
    return out
