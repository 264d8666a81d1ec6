"""The game controller and the small holders beside it: the advert banner, the look-sensitivity
holder, the three single-item placers, and the wiring of the day cycle and of Wendra's return
to the objects the rest of the house builds."""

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
    return w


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
        "doorRay": f"{reg['Main Camera']}/DoorRay",
        "pickUpRay": f"{reg['Main Camera']}/PickUpRay",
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
    }
    if with_day:
        comps["startNewDay"] = day_wiring(reg)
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
