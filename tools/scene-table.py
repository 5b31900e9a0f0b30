#!/usr/bin/env python3
"""Prints the per-scene table of tools/measure-scenes.sh from the benchmarks' JSON files."""
import json
import sys
from pathlib import Path

# The update benchmark that shows each scene at its busiest (UpdateBench names them by room).
BUSIEST = {
    "Living Room Scene": "BM_LivingRoomFrame",
    "Tub Scene": "BM_TubRoomFrame/1600",
    "Kitchen Scene": "BM_KitchenFrame",
    "ABC Mini Game": "BM_AlphabetGameFrame",
    "Play Area Scene": "BM_PlayAreaFrame",
    "Toilet Scene": "BM_ToiletFrame",
    "Sleeping Scene": "BM_BedroomNightFrame",
    "Medical Scene": "BM_DoctorRoomFrame",
    "Bath Scene": "BM_WashroomFrame",
    "Hand Wash Scene": "BM_HandWashFrame",
    "Dresseup Scene": "BM_WardrobeFrame",
    "Photoshoot": "BM_PhotoshootFrame",
    "DrawingScene": "BM_ColouringBookFrame",
}
BUDGET = {"update_us": 500.0, "ratio": 1.25, "change_ms": 100.0, "frame_ms": 33.0,
          "resident_mb": 150.0, "above_bare_mb": 60.0}


def load(folder, name):
    return json.loads((Path(folder) / name).read_text())["benchmarks"]


def mark(value, budget):
    return f"{value:.2f}{' *' if value > budget else '  '}"


def main(folder, window):
    updates = {}
    per_us = {"ns": 0.001, "us": 1.0, "ms": 1000.0, "s": 1e6}
    for b in load(folder, "update.json"):
        # Single runs as they are; repeated ones by their median.
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        updates[b["name"].split("/iterations")[0]] = b["real_time"] * per_us[b["time_unit"]]
    bare = next(b["resident_mb"] for b in load(folder, "bare.json"))
    header = (f"{'scene':<22}{'update us':>11}{'draw eng/raw ms':>18}{'ratio':>8}"
              f"{'change ms':>11}{'frame max':>11}{'resident MB':>13}{'above bare':>12}"
              f"{'art MB':>8}{'sound MB':>10}{'heap MB':>9}")
    print(header)
    print("-" * len(header))
    for b in load(folder, "tour.json"):
        scene = b["label"]
        # A scene without a busiest-moment benchmark shows its opening seconds, in brackets.
        update = updates.get(BUSIEST.get(scene, ""))
        update_text = (mark(update, BUDGET["update_us"]) if update is not None else
                       f"({b['opening_update_us']:.1f})")
        draw = f"{b['engine_draw_ms']:.2f}/{b['raw_draw_ms']:.2f}"
        print(f"{scene:<22}{update_text:>11}{draw:>18}{mark(b['draw_ratio'], BUDGET['ratio']):>8}"
              f"{mark(b['change_ms'], BUDGET['change_ms']):>11}{mark(b['longest_frame_ms'], BUDGET['frame_ms']):>11}"
              f"{mark(b['resident_mb'], BUDGET['resident_mb']):>13}"
              f"{mark(b['resident_mb'] - bare, BUDGET['above_bare_mb']):>12}"
              f"{b['textures_mb']:>8.1f}{b['clips_mb']:>10.1f}{b.get('heap_mb', 0.0):>9.1f}")
    swarm = [b for b in load(folder, "render.json") if b["name"].startswith("BM_SwarmEngineOverRaw")]
    if swarm:
        s = swarm[0]
        print(f"\n10,000 moving sprites of 16 px: engine {s['engine_ms']:.2f} ms, "
              f"raw SDL {s['raw_ms']:.2f} ms, ratio {mark(s['ratio'], BUDGET['ratio'])}")
    for b in load(folder, "startup.json"):
        kind = "cold" if "Cold" in b["name"] else "warm"
        print(f"start to first frame, {kind}: {b['first_frame_ms']:.0f} ms "
              f"(worst {b['worst_ms']:.0f})" + (" *" if kind == "warm" and b["first_frame_ms"] > 300 else ""))
    where = ("in a 1920 x 1080 window; a bare engine with its window holds" if window else
             "headless; a bare engine holds")
    print(f"\n{where} {bare:.1f} MB. update: the scene's busiest moment "
          "(UpdateBench; in brackets, where none is defined, its opening half second). change: build and load work on the main "
          "thread, art cached on disk; frame max: the longest frame of the change"
          f"{' (its drawing included)' if window else ''}; heap: what the "
          "allocator holds for the game (art and sound included). * over budget.")


if __name__ == "__main__":
    main(sys.argv[1], len(sys.argv) > 2 and sys.argv[2] == "--window")
