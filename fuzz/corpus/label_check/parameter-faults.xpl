Svetla;x
Byte 00 Bit 0 a
Byte 00 Bit 1 b
Byte 00 Bit 2 c
Byte 00 Bit 3 d
Byte 00 Bit 4 e
Byte 00 Bit 5 f
Byte 00 Bit 6 g
Byte 00 Bit 7 h

Byte 01 Bits 0-2 Typ
=1 Xenon
=1 Again
=8 Big
=x

Byte 01 Bits 2-3 Over
Byte 01 Bits 5-9 Wide
Byte 01 Bits 6-4 Rev
Byte 25 Bits 0-1 Far
Byte 1 Bits 0-1 Short
Byte 03 Bits 0-1
Bits 0-1 Byte 03 X
Byte 04 Bit 0 old entry
=1 stray
Byte 05 Bits 7-7 Fine
=1 on
