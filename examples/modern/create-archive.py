#!/usr/bin/env python3
"""Makes a new archive: a project, two topics with comments, and a viewpoint
with camera, components, colouring and snapshot.
   create-archive.py OUTPUT SNAPSHOT.png"""
import sys
import bcf

output, png = sys.argv[1], open(sys.argv[2], "rb").read()
archive = bcf.create("Riverside Office", author="Mara Lindqvist", tool="create-archive.py 1.0")
door = archive.add_topic("Fire door swings the wrong way", type="Issue", status="Open", assigned_to="Jonas Brandt")
door.add_comment("Door D2.07 must open towards the escape stair.")
wall, frame = "3cUkl32yn9qRSPvBJVyWw5", "1hOSvn6df7F8_7GcBWlRGQ"
camera = bcf.Camera("perspective", position=(4, 22, 6), direction=(0.6, -0.6, -0.5), up=(0.35, -0.35, 0.87), scale=60)
view = door.add_viewpoint(camera=camera, selection=[wall, frame], colors=[("FF0000", [wall])], snapshot=png)
door.add_comment("The view shows the door in red.", viewpoint=view)
duct = archive.add_topic("Duct clashes with beam B-14", type="Clash", due_date="2025-06-30T17:00:00Z")
duct.add_comment("Please reroute above the beam.")
archive.save(output)
print(f"wrote {output} with {len(archive.topics)} topics")
