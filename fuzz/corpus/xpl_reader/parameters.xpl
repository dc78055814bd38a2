Osvetleni;Ukazkove popisky modulu osvetleni s parametry (7 bajtu)
Byte 00 Bit 0 Mlhovka vzadu
Byte 00 Bit 1 Denni sviceni
Byte 00 Bit 2 Odbocovaci svetla
Byte 00 Bit 3 Automaticka dalkova svetla
Byte 00 Bit 4 Senzor osvetleni
Byte 00 Bit 5 Privesny modul
Byte 00 Bit 6 Leaving home
Byte 00 Bit 7 Coming home
Byte 01 Bit 0 Typ svetlometu (parametr, bit 0)
Byte 01 Bit 1 Typ svetlometu (parametr, bit 1)
Byte 01 Bit 2 Typ svetlometu (parametr, bit 2)
Byte 01 Bit 3 Ostrikovace svetlometu
Byte 01 Bit 4 Dynamicka regulace sklonu svetlometu
Byte 01 Bit 5 Mlhovky vpredu
Byte 01 Bit 6 Kontrola zarovek
Byte 01 Bit 7 Tlumene svetlo misto denniho sviceni
Byte 02 Bit 0 Smerovky: trikrat pri dotyku paky
Byte 02 Bit 1 Smerovky ve zpetnych zrcatkach
Byte 02 Bit 2 Vystrazna svetla pri prudkem brzdeni
Byte 02 Bit 3 Osvetleni interieru LED
Byte 02 Bit 4 Zeme (parametr, bit 0)
Byte 02 Bit 5 Zeme (parametr, bit 1)
Byte 02 Bit 6 Parkovaci svetla
Byte 02 Bit 7 Svetla pri odemknuti

Byte 01 Bits 0-2 Typ svetlometu
=0 Halogen
=1 Xenon
=2 LED

Byte 02 Bits 4-5 Zeme
=0 Evropa
=1 USA
=2 Kanada
